/*
 * Keeps the count of each consumable item in memory, beside a copy in the save as JSON by item
 * name. init() builds the list from the item file and then fills in the counts; addItem() changes
 * both within one transaction. While the counts could not be read they stand at zero, and the next
 * lookup or change tries the read again.
 */
#include "game/data/InventoryManager.h"

#include <algorithm>

#include "game/core/JSONParser.h"
#include "game/data/Amounts.h"
#include "game/data/SaveManager.h"

namespace {
const SingletonInstance<InventoryManager> instance;
}

void InventoryManager::init() {
  _items.clear();
  for (const auto& [name, definition] : JSONParser::getValueFromFile("configs/items.json").asMap()) {
    _items.push_back({name, static_cast<GameItemType>(definition.at("type").asInt())});
  }
  loadCounts();
}

void InventoryManager::loadCounts() {
  const std::optional<std::string> saved = SaveManager::_singleton->readString(SaveKey::Inventory);
  _countsLoaded = saved.has_value();
  const Value counts = JSONParser::valueFromString(saved.value_or("{}"));
  for (GameItem& item : _items) item.count = counts[item.name].asInt();
}

GameItem InventoryManager::getGameItemByType(GameItemType type) {
  if (!_countsLoaded) loadCounts();
  // The caller gets a copy, so changing it leaves the inventory as it is.
  const auto item = std::ranges::find(_items, type, &GameItem::type);
  return item == _items.end() ? GameItem() : *item;
}

bool InventoryManager::addItem(GameItemType type, int delta) {
  // The zeros left by a failed read must not be built on.
  if (!_countsLoaded) loadCounts();
  SaveManager::Transaction change(delta < 0 ? SaveManager::Change::Paid : SaveManager::Change::Earned);
  // The whole list is copied before the change, so a rollback also restores the counts in memory.
  change.onRollBack([this, before = _items] { _items = before; });
  for (GameItem& item : _items) {
    if (item.type != type) continue;
    const std::optional<int> count = changedAmount(item.count, delta);
    if (!count) return false;
    item.count = *count;
    // Without a second read the key stays unreadable, and refuses the write.
    ValueMap counts = _countsLoaded ? getInventoryData().asMap() : ValueMap();
    // Written into the map as saved, so the entries of other names are kept.
    counts[item.name] = item.count;
    setInventoryData(counts);
  }
  return change.commit();
}

bool InventoryManager::canHold(GameItemType type, int delta) {
  // A spending fits whatever the count, as the result stops at zero; only a gain past the largest
  // int is refused.
  return changedAmount(getGameItemByType(type).count, delta).has_value();
}

Value InventoryManager::getInventoryData() const {
  return JSONParser::valueFromString(SaveManager::_singleton->getString(SaveKey::Inventory));
}

void InventoryManager::setInventoryData(const Value& counts) {
  SaveManager::_singleton->setString(SaveKey::Inventory, JSONParser::toString(counts));
}
