/*
 * Carries out the purchases behind the buy buttons. Each handler checks the funds, opens a
 * transaction, takes the price and gives the goods, refusing the transaction if they cannot be
 * given. Success is announced only after the commit, so the player never hears of a purchase that
 * was not kept.
 */
#include "game/core/SoundUtils.h"
#include "game/data/SaveManager.h"
#include "game/data/ShopManager.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"
#include "game/menus/store/ShopLayer.h"
#include "game/ui/Style.h"

void ShopLayer::onBuyGoldPack(int gemCost, int gold) {
  ui::playClickSound();
  // Comes before the transaction opens, so leaving here has no payment to undo.
  if (!checkFunds(SaveKey::Gem, gemCost)) return;
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ShopManager::getInstance()->addGem(-gemCost);
  // The gems come back when the gold cannot be given whole.
  if (!menu::tellOutcome(ShopManager::getInstance()->addGold(gold), SaveKey::Gold)) purchase.refuse();
  if (!purchase.commit()) return;
  menu::showMessage(localized("purchased_gold_success", gold), true);
  SoundUtils::playSound("sfx/sfx_get_coin_diamond.mp3");
}

void ShopLayer::onBuyItemPackWithGold(int goldCost, const std::vector<Config>& items) {
  ui::playClickSound();
  if (!checkFunds(SaveKey::Gold, goldCost)) return;
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ShopManager::getInstance()->addGold(-goldCost);
  // The price is already taken at this point; refusing the transaction is what returns it.
  if (!ShopManager::getInstance()->addItemToInventory(items)) refuseItems(purchase);
  if (!purchase.commit()) return;
  SoundUtils::playSound("sfx/sfx_get_daylyreward.mp3");
  menu::showMessage(localized("purchased_item_success"));
}

void ShopLayer::onBuyItemPackWithGem(int gemCost, const std::vector<Config>& items) {
  ui::playClickSound();
  if (!checkFunds(SaveKey::Gem, gemCost)) return;
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  ShopManager::getInstance()->addGem(-gemCost);
  if (!ShopManager::getInstance()->addItemToInventory(items)) refuseItems(purchase);
  // A refused purchase also leaves here, with its reason already shown by refuseItems().
  if (!purchase.commit()) return;
  menu::showMessage(localized("purchased_item_success"));
}

// True only when the price can be paid. Too few of either currency brings up a question, and a yes
// turns to the gold tab.
bool ShopLayer::checkFunds(SaveKey currency, int price) {
  const Commons::Funds funds = Commons::checkFunds(currency, price);
  if (funds == Commons::Funds::Unread) menu::tellUnreadable();
  if (funds == Commons::Funds::TooFew) {
    menu::ask(localized(currency == SaveKey::Gem ? "buy_gem_confirm" : "buy_gold_confirm"),
              [this] { onTabSelected(kGoldTab); });
  }
  return funds == Commons::Funds::Enough;
}

// Does not end the purchase by itself: the caller goes on to commit() and stops there.
void ShopLayer::refuseItems(const SaveManager::Transaction& purchase) {
  // A count at its largest, and the price comes back.
  purchase.refuse();
  menu::showMessage(localized("items_full"));
}
