#pragma once

/// The section of "configs/resources.json" that is loaded on top of the common one.
enum class LoadingType { Menu, Game };
