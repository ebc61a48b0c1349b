/*
 * Builds a list of skins and a grid of stored items once, then equips the saved skin. A click on a
 * row equips an owned skin or asks whether to buy it; a confirmed purchase pays and records
 * ownership in one transaction before the row unlocks. A skin is known throughout by its index in
 * Skins::getAll(), which is also its place in _rows, so the two must stay in the same order.
 */
#include "game/menus/store/InventoryLayer.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/ListView.h"
#include "game/components/SpineNode.h"
#include "game/data/Commons.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveManager.h"
#include "game/data/Skins.h"
#include "game/data/Texts.h"
#include "game/menus/MainLayer.h"
#include "game/menus/MenuParts.h"
#include "game/menus/store/ShopLayer.h"
#include "game/menus/store/SkinRow.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/DialogLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"
#include "game/ui/UIButtonItem.h"

namespace {

constexpr Vec2 kSkinsTitleShift{10, 8};
constexpr Vec2 kStorageTitleShift{-10, 8};
constexpr Vec2 kPreviewPosition{1000, -650};

constexpr Size kSkinListSize{1320, 450};
constexpr Vec2 kSkinListPosition{720, -105};
constexpr float kRowStartX = 330;
// Rows alternate between the two: even indexes stop at 990, odd ones at 950.
constexpr float kRowEndX[] = {990, 950};  // in turn
constexpr float kRowStagger = 0.2f;
constexpr float kRowSlideSeconds = 0.5f;

constexpr Size kStorageSize{660, 450};
constexpr Vec2 kStoragePosition{398, -108};
// Four rows of 110 and the 15 above the first take 455 of this. It is longer than the 450 in view,
// so the grid can scroll.
constexpr float kStorageLength = 480;
constexpr int kSlotCount = 20;
constexpr int kSlotsPerRow = 5;
constexpr Vec2 kFirstSlot{25, kStorageLength - 15};
constexpr Vec2 kSlotStep{130, -110};
constexpr GameItemType kStoredItems[] = {GameItemType::Star, GameItemType::Mushroom, GameItemType::Life,
                                         GameItemType::CheckPoint};
constexpr Color kCountOutline{77, 27, 0};
constexpr float kCountOutlineWidth = 2;

void fillSlot(UIButtonItem& slot, GameItemType type) {
  const GameItem item = InventoryManager::_singleton->getGameItemByType(type);
  slot.setName(item.name);
  slot.setItemImage(item.name);
  slot.setItemQuantity(item.count);
  slot.getTitle()->setOutline(kCountOutline, kCountOutlineWidth);
}

/// The hero goes on moving behind the question.
void askOverPreview(std::string_view key, std::function<void()> onYes) {
  layers().pushLayer(create<DialogLayer>(localized(key), std::move(onYes)), false);
}

}  // namespace

bool InventoryLayer::init() {
  BaseLayer::init();
  addTab(kSkinsTab, "btnCharacter", "characterNode", kSkinsTitleShift);
  addTab(kStorageTab, "btnStorage", "storageNode", kStorageTitleShift);
  initCostumeList();
  initInventoryList();
  // Comes after initCostumeList(), because it marks the equipped row among those in _rows.
  setEquipCostume(Skins::getSelected());
  onTabSelected(kSkinsTab);
  return true;
}

BaseLayer* InventoryLayer::getBackLayer() { return create<MainLayer>(); }

void InventoryLayer::onTabSelected(std::size_t tab) {
  _tabs.select(tab);
  // The zero delay leaves the slide to the scheduler instead of running it inside this call, which
  // init() makes too.
  if (tab == kSkinsTab) scheduleOnce("runAnimation", 0, [this] { runCostumeListAnimation(); });
}

void InventoryLayer::addTab(std::size_t tab, std::string_view buttonName, std::string_view viewName, Vec2 titleShift) {
  engine::Button* button = onClick(buttonName, [this, tab] { onTabSelected(tab); });
  // The shift is added to the title's present position, so a second call for the same button would
  // move it further.
  if (Node* title = button->getTitle()) title->setPosition(title->getPosition() + titleShift);
  _tabs.add(tab, button, require(viewName));
}

void InventoryLayer::initCostumeList() {
  auto* list = require("characterNode")->createChild<engine::ListView>(engine::Axis::Vertical, kSkinListSize);
  list->setAnchorPoint(anchor::kRight);
  list->setPosition(kSkinListPosition);
  for (const Skin& skin : Skins::getAll()) {
    // Read before the push_back below, so it equals the place that this row is about to take in
    // _rows.
    const int index = static_cast<int>(_rows.size());
    auto* row = create<SkinRow>(index, skin, Skins::isOwned(index));
    // Rows stay hidden until runCostumeListAnimation() shows them one after another; without that
    // run the list would look empty.
    row->setVisible(false);
    row->setOnClick([this, index, price = skin.price] { onSkinRowClick(index, price); });
    list->addItem(row);
    _rows.push_back(row);
  }
}

void InventoryLayer::initInventoryList() {
  Node& storage = *require("storageNode");
  menu::addImage(storage, "popup_storage", kStoragePosition);
  auto* view = storage.createChild<engine::ScrollView>(engine::Axis::Vertical, kStorageSize);
  view->setAnchorPoint(anchor::kMiddle);
  view->setPosition(kStoragePosition);
  view->setContentLength(kStorageLength);
  for (int index = 0; index < kSlotCount; ++index) {
    // Slot 7 is row 1, column 2, which puts it at x 25 + 2 * 130 = 285 and y 465 - 110 = 355. The
    // step's y is negative because rows run downwards.
    const auto [row, column] = std::div(index, kSlotsPerRow);
    auto* slot = view->getContent()->createChild<UIButtonItem>();
    slot->setAnchorPoint(anchor::kTopLeft);
    slot->setPosition(kFirstSlot + kSlotStep.scaled({static_cast<float>(column), static_cast<float>(row)}));
    // Slots past the end of kStoredItems get no item and stay as they were created.
    if (index < std::ssize(kStoredItems)) fillSlot(*slot, kStoredItems[index]);
  }
}

void InventoryLayer::runCostumeListAnimation() {
  for (std::size_t index = 0; index < _rows.size(); ++index) {
    SkinRow& row = *_rows[index];
    // Only x is animated: y is taken from where the row now lies in the list.
    const Vec2 place{kRowEndX[index % std::size(kRowEndX)], row.getPosition().y};
    // Selecting the tab again may catch a slide halfway; two moves at once would compete for the
    // row's position.
    row.stopAllActions();
    row.setPositionX(kRowStartX);
    row.setVisible(false);
    row.runAction(act::sequence(act::delay(kRowStagger * static_cast<float>(index)), act::show(),
                                act::moveTo(kRowSlideSeconds, place, ease::sineOut)));
  }
}

void InventoryLayer::onSkinRowClick(int skin, int price) {
  Skins::isOwned(skin) ? onSkinRowOwnedClick(skin) : onSkinRowLockedClick(skin, price);
}

void InventoryLayer::onSkinRowOwnedClick(int skin) {
  ui::playClickSound();
  setEquipCostume(skin);
}

void InventoryLayer::onSkinRowLockedClick(int skin, int price) {
  ui::playClickSound();
  askOverPreview("buy_skin_confirm", [this, skin, price] { onSkinPurchaseConfirmed(skin, price); });
}

void InventoryLayer::onSkinPurchaseConfirmed(int skin, int price) {
  // The funds are first looked at here, after the player has agreed, so a row that costs too much
  // still asks its question.
  const Commons::Funds funds = Commons::checkFunds(SaveKey::Gem, price);
  if (funds == Commons::Funds::Unread) return menu::tellUnreadable();
  if (funds == Commons::Funds::TooFew) {
    // The shop's own words for too few gems, which name no price: the row shows it.
    return askOverPreview("buy_gem_confirm",
                          [] { CommonLayer::_instance->goScene(create<ShopLayer>(ShopLayer::kGoldTab)); });
  }
  // Spans both the payment and the ownership, so that neither is kept without the other.
  SaveManager::Transaction purchase(SaveManager::Change::Paid);
  Commons::addGem(-price);
  SaveManager::_singleton->addInt(SaveKey::OwnedSkins, skin);
  // A purchase that could not be saved did not happen.
  if (!purchase.commit()) return;
  // The click handler asks Skins::isOwned() for itself, but the row was given its owned state when
  // it was built and has to be told of the change.
  _rows[skin]->unlock();
  setEquipCostume(skin);
}

// Stores the choice, then brings the rows and the preview into line with it. Every row is set, not
// just the new one, which also clears the mark on the skin worn before.
void InventoryLayer::setEquipCostume(int skin) {
  Skins::select(skin);
  for (int index = 0; index < std::ssize(_rows); ++index) _rows[index]->setEquipped(index == skin);
  // There is no preview yet on the first call, from init(). Later the old hero must go first, or
  // the two would stand on top of each other.
  if (_preview) _preview->removeFromParent();
  _preview = menu::addHero(*require("parentNode"), skin, kPreviewPosition);
}
