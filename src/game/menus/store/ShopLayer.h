#pragma once

#include <vector>

#include "game/data/SaveKey.h"
#include "game/data/SaveManager.h"
#include "game/menus/store/Tabs.h"
#include "game/ui/BaseLayer.h"

class Config;

namespace engine {
class ListView;
}

/// Sells gold for gems on one tab, and items for gold or gems on the other.
/// A buy button is named after its pack and currency, as in "itempack_2_gold" and "goldpack_1_gem".
class ShopLayer : public BaseLayer {
 public:
  /// Also the "packType" of the packs that they hold.
  static constexpr std::size_t kGoldTab = 1;
  static constexpr std::size_t kItemsTab = 3;

  /// A price with its currency's icon. A clone has both.
  static engine::Button* newBuyButton(const std::string& picture, std::string price, std::string iconPicture);

  bool init(std::size_t tab);

  const char* getSceneName() const override { return "Shop"; }
  BaseLayer* getBackLayer() override;

  void selectTab(std::size_t tab) { onTabSelected(tab); }

  /// The gold price of the pack that the tutorial has the player buy, or null.
  engine::Button* _tutorialBuyButton = nullptr;

 private:
  engine::ListView* addList(std::size_t tab, std::string_view buttonName);
  void onTabSelected(std::size_t tab) { _tabs.select(tab); }
  void newGoldPack(const Config& pack);
  void newItemPack(const Config& pack);

  void onBuyGoldPack(int gemCost, int gold);
  void onBuyItemPackWithGold(int goldCost, const std::vector<Config>& items);
  void onBuyItemPackWithGem(int gemCost, const std::vector<Config>& items);
  /// Says why not, when the price cannot be paid.
  bool checkFunds(SaveKey currency, int price);
  void refuseItems(const SaveManager::Transaction& purchase);

  Tabs _tabs;
  engine::ListView* _goldList = nullptr;
  engine::ListView* _itemList = nullptr;
};
