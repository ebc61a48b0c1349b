#include "game/core/SoundUtils.h"
#include "game/data/SaveManager.h"
#include "game/data/ShopManager.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"
#include "game/menus/store/ShopLayer.h"
#include "game/ui/Style.h"

void ShopLayer::onBuyGoldPack(int gemCost, int gold) {
  ui::playClickSound();
  if (!checkFunds(SaveKey::Gem, gemCost)) return;
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ShopManager::getInstance()->addGem(-gemCost);
  ShopManager::getInstance()->addGold(gold);
  if (!purchase.commit()) return;
  menu::showMessage(localized("purchased_gold_success", gold), true);
  SoundUtils::playSound("sfx/sfx_get_coin_diamond.mp3");
}

void ShopLayer::onBuyItemPackWithGold(int goldCost, const std::vector<Config>& items) {
  ui::playClickSound();
  if (!checkFunds(SaveKey::Gold, goldCost)) return;
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ShopManager::getInstance()->addGold(-goldCost);
  ShopManager::getInstance()->addItemToInventory(items);
  if (!purchase.commit()) return;
  SoundUtils::playSound("sfx/sfx_get_daylyreward.mp3");
  menu::showMessage(localized("purchased_item_success"));
}

void ShopLayer::onBuyItemPackWithGem(int gemCost, const std::vector<Config>& items) {
  ui::playClickSound();
  if (!checkFunds(SaveKey::Gem, gemCost)) return;
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ShopManager::getInstance()->addGem(-gemCost);
  ShopManager::getInstance()->addItemToInventory(items);
  if (!purchase.commit()) return;
  menu::showMessage(localized("purchased_item_success"));
}

bool ShopLayer::checkFunds(SaveKey currency, int price) {
  if (SaveManager::_singleton->getInt(currency) >= price) return true;
  menu::ask(localized(currency == SaveKey::Gem ? "buy_gem_confirm" : "buy_gold_confirm"),
            [this] { onTabSelected(kGoldTab); });
  return false;
}
