/*
 * Shows the stage that StageManager holds as current and starts it, or leads to the shop for
 * missing items. The zone and stage are read once in init and passed on to the record, the goals
 * and the play button. An item slot gets one of two buttons: an owned item only explains itself,
 * an empty slot offers the shop. One particular stage also starts a tutorial lesson, chosen by the
 * tutorial's level.
 */
#include "game/menus/map/StageLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "game/core/Utils.h"
#include "game/data/InventoryManager.h"
#include "game/data/Milestones.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"
#include "game/menus/store/ShopLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Navigation.h"
#include "game/ui/Style.h"

namespace {

constexpr int kLessonZone = 0;
// Counted from 0, so this is the stage titled "STAGE 1-2".
constexpr int kLessonStage = 1;
constexpr float kLessonDelay = 0.21f;  // until the popup has its full size

void onPlayStage(int zone, int stage) {
  // Written back before the start, so that the stage played is the one this popup showed, even if
  // the current one has changed since.
  StageManager::_singleton->currentZone = zone;
  StageManager::_singleton->currentStage = stage;
  navigation::startStage();
}

void onOwnedItemClick() {
  ui::playClickSound();
  menu::showMessage(localized("item_equipped"));
}

}  // namespace

bool StageLayer::init() {
  if (!BaseLayer::init()) return false;
  const int zone = StageManager::_singleton->currentZone;
  const int stage = StageManager::_singleton->currentStage;
  showRecord(zone, stage);
  showGoals(zone, stage);
  fillSlot("item1", GameItemType::Mushroom);
  fillSlot("item2", GameItemType::CheckPoint);
  fillSlot("item3", GameItemType::Star);
  onClick("btnPlay", [zone, stage] { onPlayStage(zone, stage); });
  if (zone == kLessonZone && stage == kLessonStage) scheduleLesson();
  return true;
}

void StageLayer::showRecord(int zone, int stage) {
  const StageData record = StageManager::_singleton->getStageData(zone, stage);
  setText("textTitle", localized("STAGE %d-%d", zone + 1, stage + 1));
  setText("textScore", std::to_string(record.highScore));
  setText("textTime", Utils::getTimeStringFromSec(record.finishTime));
  for (int star = 0; star < StageData::kStarCount; ++star) {
    // Any value but kNotEarned lights the star, so a new star counts here whether or not the map
    // has shown it.
    if (record.stars[star] == StageData::kNotEarned) continue;
    require<engine::ImageView>(format("iconStar%d", star + 1))->setPicture("stage_ic_star");
  }
}

void StageLayer::showGoals(int zone, int stage) {
  const int timeGoal = StageManager::_singleton->getStageConfig(zone, stage).at("finishTime").asInt();
  setText("textAchiev1", localized("stage_achiev_1"));
  setText("textAchiev2", localized("stage_achiev_2"));
  // Only the third goal depends on the stage: its text takes the time from the stage's config.
  setText("textAchiev3", localized("stage_achiev_3", timeGoal));
}

void StageLayer::fillSlot(const std::string& slotName, GameItemType type) {
  const GameItem item = InventoryManager::_singleton->getGameItemByType(type);
  const bool owned = item.count > 0;
  Node* slot = require(slotName);
  if (owned) slot->removeAllChildren();  // the badge that says what an empty slot is for
  // An owned item's name is also the name of its picture.
  auto* button = slot->createChild<engine::Button>(owned ? item.name : "stage_btn_buy_item");
  button->setName(slotName + "Button");
  button->setPosition(slot->getContentSize().center());
  if (owned) {
    // The owned item does not zoom when pressed, unlike a button that leads somewhere.
    button->setZoomScale(0);
    button->setOnClick(onOwnedItemClick);
  } else {
    button->setOnClick([this] { onEmptyItemSlotClick(); });
  }
}

void StageLayer::onEmptyItemSlotClick() {
  ui::playClickSound();
  // During the lesson the question is skipped, and the lesson goes on over the shop that
  // leaveForShop returns.
  if (navigation::isItemSlotLessonOnTop()) return navigation::showShopLesson(leaveForShop());
  menu::ask(localized("confim_go_shop_item"), [this] { leaveForShop(); });
}

BaseLayer* StageLayer::leaveForShop() {
  while (layers().isLayerInStack(this)) layers().popLayer();
  // The loop has taken this popup off the stack, along with the question that may lie over it, so
  // nothing from here on uses its members.
  auto* shop = create<ShopLayer>(ShopLayer::kGoldTab);
  CommonLayer::_instance->goScene(shop);
  // The shop is created on the gold tab and turned to the items only once it is the scene.
  shop->selectTab(ShopLayer::kItemsTab);
  return shop;
}

void StageLayer::scheduleLesson() {
  // At any other tutorial level neither lesson is scheduled.
  const int level = Milestones::getTutorialLevel();
  if (level == Milestones::kFirstStageWon) runAction(act::after(kLessonDelay, navigation::showItemSlotLesson));
  if (level == Milestones::kItemsBought) runAction(act::after(kLessonDelay, navigation::showPlayLesson));
}

void StageLayer::setText(std::string_view labelName, std::string text) const {
  require<engine::TextNode>(labelName)->setText(std::move(text));
}
