#pragma once

#include <vector>

#include "game/menus/store/Tabs.h"
#include "game/ui/BaseLayer.h"

class SkinRow;

/// The hero's skins, to buy and to wear, on one tab; the items that the player owns on the other.
class InventoryLayer : public BaseLayer {
 public:
  static constexpr std::size_t kSkinsTab = 0;
  static constexpr std::size_t kStorageTab = 1;

  bool init();

  const char* getSceneName() const override { return "Inventory"; }
  BaseLayer* getBackLayer() override;

  void onTabSelected(std::size_t tab);

 private:
  void addTab(std::size_t tab, std::string_view buttonName, std::string_view viewName, Vec2 titleShift);
  void initCostumeList();
  void initInventoryList();
  void runCostumeListAnimation();

  /// A row's click goes by whether its skin is owned at that moment.
  void onSkinRowClick(int skin, int price);
  void onSkinRowOwnedClick(int skin);
  void onSkinRowLockedClick(int skin, int price);
  void onSkinPurchaseConfirmed(int skin, int price);
  void setEquipCostume(int skin);

  Tabs _tabs;
  std::vector<SkinRow*> _rows;
  Node* _preview = nullptr;
};
