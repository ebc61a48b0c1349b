#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "game/core/Singleton.h"
#include "game/data/GameItem.h"

/// The consumable items that the player owns. Every change is saved at once.
class InventoryManager : public Singleton<InventoryManager> {
 public:
  void init();

  /// Of type None when there is no such item.
  GameItem getGameItemByType(GameItemType type) const;
  /// A negative `delta` spends; a count stops at zero. A change that is not saved is not kept either.
  void addItem(GameItemType type, int delta);

  /// The saved counts by item name. Setting them leaves the counts in memory as they are.
  engine::Value getInventoryData() const;
  void setInventoryData(const engine::Value& counts);

 private:
  void loadCounts();

  std::vector<GameItem> _items;
  bool _countsLoaded = false;
};
