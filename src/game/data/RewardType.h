#pragma once

/// The currency in which a reward is paid, by its "rewardType" in the data files.
enum class RewardType { Gold, Gem };
