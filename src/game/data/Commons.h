#pragma once

#include <optional>

#include "game/data/RewardType.h"
#include "game/data/SaveKey.h"

/// Every change to the player's gold and gems goes through here. `currency` is SaveKey::Gold or SaveKey::Gem. Main
/// thread only.
class Commons {
 public:
  /// What became of a change to a balance.
  enum class Outcome {
    Made,    ///< it stands, or waits for its transaction
    Unread,  ///< the balance cannot be read now, and nothing was changed
    Full,    ///< a gain that the balance cannot hold whole, and nothing was changed
    Owed,    ///< an earned gain that waits for the balance to be read, and is added then
  };
  /// Whether a price can be paid.
  enum class Funds { Enough, TooFew, Unread };

  /// Hears each change as it was asked for, in the currency "gold" or "gem", once it stands. Analytics sets it.
  static inline void (*_onCurrencyChanged)(const char* currency, int delta) = nullptr;

  /// Empty while the save cannot be read.
  static std::optional<int> getBalance(SaveKey currency);
  static Funds checkFunds(SaveKey currency, int price);

  /// These save the change and show the new balance on the counters, which show the balance as it was again should
  /// the change be rolled back. A balance stops at zero.
  static Outcome addGold(int delta);
  static Outcome addGem(int delta);
  /// A gain earned by play: one that its balance cannot be read for now is kept, Owed, instead of refused.
  static Outcome earn(SaveKey currency, int gain);

  /// Pays, and plays the reward sound, once the change stands; with any other outcome nothing was paid.
  static Outcome claimReward(RewardType type, int amount);
  /// Whether today's login reward is still to be claimed. False while the save cannot tell.
  static bool checkDailyReward();

  /// These do nothing while no counters are shown. Empty shows that the balance cannot be read.
  static void updateGoldText(std::optional<int> amount);
  static void updateGemText(std::optional<int> amount);
};
