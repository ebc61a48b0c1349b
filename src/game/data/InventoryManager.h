#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "game/core/Singleton.h"
#include "game/data/GameItem.h"

/// The consumable items that the player owns. Every change is saved at once.
class InventoryManager : public Singleton<InventoryManager> {
 public:
  /// Throws, naming the entry, when one of "configs/items.json" has no "type".
  void init();

  /// Of type None when there is no such item. Counts that could not be read are read again first.
  GameItem getGameItemByType(GameItemType type);
  /// A negative `delta` spends, and is undone unless it is saved; a gain that cannot be saved yet is kept. A count
  /// stops at zero, and a gain that it cannot hold whole changes nothing. True when the change is in the file, or is
  /// part of a transaction that has not failed so far.
  bool addItem(GameItemType type, int delta);
  /// Whether the count can take the change whole.
  bool canHold(GameItemType type, int delta);

  /// The saved counts by item name. Setting them leaves the counts in memory as they are.
  engine::Value getInventoryData() const;
  void setInventoryData(const engine::Value& counts);

 private:
  void loadCounts();

  std::vector<GameItem> _items;
  bool _countsLoaded = false;
};
