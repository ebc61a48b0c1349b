#pragma once

/// Tells the engine the folders of assets/ in which the game's files are found by name.
void addAssetSearchPaths();
