#pragma once

#include "game/data/RewardType.h"

/// Every change to the player's gold and gems goes through here. Main thread only.
class Commons {
 public:
  /// Hears each change as it was asked for, in the currency "gold" or "gem", once it stands. Analytics sets it.
  static inline void (*_onCurrencyChanged)(const char* currency, int delta) = nullptr;

  /// These save and return the new balance, which stops at zero. The counters on screen are left alone, unless the
  /// change is rolled back: then they show the balance as it was.
  static int addGold(int delta);
  static int addGem(int delta);

  /// Pays, refreshes the counter and plays the reward sound, once the change stands. False when the balance could not
  /// be read, so that nothing was paid.
  static bool claimReward(RewardType type, int amount);
  /// Whether today's login reward is still to be claimed.
  static bool checkDailyReward();

  /// These do nothing while no counters are shown.
  static void updateGoldText(int amount);
  static void updateGemText(int amount);
};
