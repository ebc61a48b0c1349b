#pragma once

/// The rows of the save. The numbers are in players' files: never change or reuse one.
enum class SaveKey {
  Gold = 0,
  Gem = 1,
  OwnedSkins = 2,  ///< a list of skin indices; the first skin by default
  SelectedSkin = 3,
  DailyRewardTime = 5,  ///< of the last claim: seconds since the epoch, as text
  DailyRewardDay = 6,   ///< index of the next login reward
  Inventory = 7,        ///< JSON; "{}" by default
  DailyTasks = 8,       ///< JSON
  FreeGemVideos = 10,   ///< how many are left today
};
