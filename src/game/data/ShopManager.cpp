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
  const std::string& name = pack.getString("name");
  return name.empty() ? engine::format("[%zu]", place) : '"' + name + '"';
}

}  // namespace

ShopManager* ShopManager::getInstance() { return &engine::immortal<ShopManager>(); }

std::vector<Config> ShopManager::getPacks() {
  std::vector<Config> packs;
  const std::vector<Config>& all = ConfigManager::_singleton->getConfig(ConfigType::Shops).getItems();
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

void ShopManager::addGold(int delta) { Commons::updateGoldText(Commons::addGold(delta)); }

void ShopManager::addGem(int delta) { Commons::updateGemText(Commons::addGem(delta)); }

void ShopManager::addItemToInventory(const std::vector<Config>& records) {
  const SaveManager::Transaction wholePack(SaveManager::Change::Paid);
  for (const Config& record : records) {
    InventoryManager::_singleton->addItem(static_cast<GameItemType>(record.getInt("type")), record.getInt("count"));
  }
}
