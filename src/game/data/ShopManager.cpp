/*
 * Filters the shop's packs and carries out the two halves of a purchase. Packs are copied from the
 * loaded configuration, and those with a negative figure are dropped on the way with a warning.
 * Changes of gold and gems are passed on to Commons, while items go to the inventory after a test
 * of the whole list.
 */
#include "game/data/ShopManager.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "game/data/Commons.h"
#include "game/data/ConfigManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveManager.h"

namespace {

constexpr const char* kAmounts[] = {"addGold", "goldCost", "gemCost"};

/// The pack's first amount or price, or an item's count, that is below zero; empty when there is none.
std::string findNegative(const Config& pack) {
  for (const char* key : kAmounts) {
    if (pack.getDouble(key) < 0) return key;
  }
  for (const Config& item : pack.getConfigVec("items")) {
    if (item.getDouble("count") < 0) return "count";
  }
  return {};
}

/// As the file names a pack: by its name, or else by its place.
std::string label(const Config& pack, std::size_t place) {
  // A pack without a name is shown by its place counted from 0, so the second in the list reads
  // [1].
  const std::string& name = pack.getString("name");
  return name.empty() ? engine::format("[%zu]", place) : '"' + name + '"';
}

}  // namespace

ShopManager* ShopManager::getInstance() { return &engine::immortal<ShopManager>(); }

std::vector<Config> ShopManager::getPacks() {
  std::vector<Config> packs;
  const std::vector<Config>& all = ConfigManager::_singleton->getConfig(ConfigType::Shops).getItems();
  // The warning needs the place in the full list, which differs from the place in the result once
  // a pack is left out. If the middle one of three is refused, the pack at 2 is returned at index
  // 1.
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::string negative = findNegative(all[i]);
    if (negative.empty()) {
      packs.push_back(all[i]);
    } else {
      engine::diagnostics::warn("configs/shops.json: " + label(all[i], i) + " has a negative \"" + negative +
                                "\", and is not sold");
    }
  }
  return packs;
}

Commons::Outcome ShopManager::addGold(int delta) { return Commons::addGold(delta); }

Commons::Outcome ShopManager::addGem(int delta) { return Commons::addGem(delta); }

bool ShopManager::addItemToInventory(const std::vector<Config>& records) {
  InventoryManager& inventory = *InventoryManager::_singleton;
  const auto typeOf = [](const Config& record) { return static_cast<GameItemType>(record.getInt("type")); };
  // Tests every record before the first is added, since a refusal halfway would leave part of the
  // pack in the inventory. An empty list passes and returns true.
  for (const Config& record : records) {
    if (!inventory.canHold(typeOf(record), record.getInt("count"))) return false;
  }
  // Stays open until the return, so that all the additions fall within it.
  const SaveManager::Transaction wholePack(SaveManager::Change::Paid);
  for (const Config& record : records) inventory.addItem(typeOf(record), record.getInt("count"));
  return true;
}
