#include "game/data/ShopManager.h"

#include "engine/base/Immortal.h"
#include "game/data/Commons.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveManager.h"

ShopManager* ShopManager::getInstance() { return &engine::immortal<ShopManager>(); }

void ShopManager::addGold(int delta) { Commons::updateGoldText(Commons::addGold(delta)); }

void ShopManager::addGem(int delta) { Commons::updateGemText(Commons::addGem(delta)); }

void ShopManager::addItemToInventory(const std::vector<Config>& records) {
  const SaveManager::Transaction wholePack(SaveManager::Change::Paid);
  for (const Config& record : records) {
    InventoryManager::_singleton->addItem(static_cast<GameItemType>(record.getInt("type")), record.getInt("count"));
  }
}
