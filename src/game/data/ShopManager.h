#pragma once

#include <vector>

#include "game/data/Commons.h"
#include "game/data/Config.h"

/// The two halves of a purchase, with the counters kept up to date. The caller checks the balance first, and holds a
/// SaveManager::Transaction around paying and receiving, which it refuses should either half not be made.
class ShopManager {
 public:
  static ShopManager* getInstance();

  /// The packs of "configs/shops.json" that can be sold. One with an amount or a price below zero would pay the
  /// player for buying it, and is left out with a line that names it.
  static std::vector<Config> getPacks();

  Commons::Outcome addGold(int delta);
  Commons::Outcome addGem(int delta);
  /// Each record has a "type" and a "count"; one of an unknown type is skipped. False, with nothing added, when a
  /// count cannot hold its gain whole.
  bool addItemToInventory(const std::vector<Config>& records);
};
