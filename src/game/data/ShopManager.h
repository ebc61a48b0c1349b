#pragma once

#include <vector>

#include "game/data/Config.h"

/// The two halves of a purchase, with the counters kept up to date. The caller checks the balance first, and holds a
/// SaveManager::Transaction around paying and receiving.
class ShopManager {
 public:
  static ShopManager* getInstance();

  void addGold(int delta);
  void addGem(int delta);
  /// Each record has a "type" and a "count"; one of an unknown type is skipped.
  void addItemToInventory(const std::vector<Config>& records);
};
