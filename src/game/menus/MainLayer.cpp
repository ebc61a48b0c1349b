/*
 * Builds the home screen over its layout: init() asks for the ads, gives the buttons their targets
 * and lays skeletons, an arrow and the hero on the layout's nodes. Whole screens open through
 * CommonLayer's goScene(), popups through pushLayer() on the layer stack. init() also creates
 * _redDot, which onEnter() fills from the daily tasks, so it has to run first. When
 * checkDailyReward() returns true, the day's free videos are restored and the daily reward pops
 * up.
 */
#include "game/menus/MainLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "game/components/SpineNode.h"
#include "game/data/Commons.h"
#include "game/data/DailyTaskManager.h"
#include "game/data/SaveManager.h"
#include "game/data/Skins.h"
#include "game/data/Texts.h"
#include "game/menus/FreeGemVideo.h"
#include "game/menus/MenuParts.h"
#include "game/menus/daily/DailyRewardLayer.h"
#include "game/menus/daily/QuestLayer.h"
#include "game/menus/map/SelectStageLayer.h"
#include "game/menus/options/RateLayer.h"
#include "game/menus/options/SettingLayer.h"
#include "game/menus/store/InventoryLayer.h"
#include "game/menus/store/ShopLayer.h"
#include "game/services/Ads.h"
#include "game/services/DeviceServices.h"
#include "game/ui/BaseButton.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/SaveRefusal.h"
#include "game/ui/Style.h"

namespace {

constexpr Vec2 kHeroPosition{640, -530};
constexpr Vec2 kArrowPosition{220, 88};
constexpr Vec2 kArrowNudge{15, 0};
constexpr float kArrowBeat = 0.2f;
constexpr Vec2 kRedDotPosition{170, 120};
constexpr float kRedDotScale = 1.5f;
constexpr float kRedDotFontSize = 14;

void addSkeletonOver(Node& button, const std::string& skeleton, std::string_view animation) {
  // The skeleton becomes a sibling of the button and not its child, so the button's own position
  // can be used as it is.
  menu::addSkeleton(*button.getParent(), skeleton, animation, button.getPosition());
}

}  // namespace

bool MainLayer::init() {
  BaseLayer::init();
  pelmora::admob::loadBanner();
  // Asked for this early so that a video can be ready when the player presses the watch button;
  // propose() turns the player away without one.
  pelmora::admob::loadRewarded(FreeGemVideo::kRewardedSlot);
  wireButtons();
  decorateButtons();
  addRedDot();
  // The scenery is added after the layout, so it needs a negative order to lie behind it.
  if (Node* scenery = menu::addSkeleton(*this, "home", "home", getContentSize().center())) scenery->setZOrder(-1);
  menu::addHero(*require("bodyNode"), Skins::getSelected(), kHeroPosition);
  if (Commons::checkDailyReward()) greetNewDay();
  return true;
}

bool MainLayer::onBackPressed() {
  // What the disk refused is tried once more, so that the question can say whether quitting loses it.
  const bool saved = SaveManager::_singleton->storeWaiting();
  if (!saved) saveRefusal::markTold();  // by the question itself
  menu::ask(saved ? localized("Do you want to exit Super Fendrel?") : localized("exit_unsaved"),
            [] { engine::Director::get().end(); });
  return true;
}

void MainLayer::onEnter() {
  const int rewardsWaiting = DailyTaskManager::_singleton->getDailyTaskStatus();
  if (rewardsWaiting < 0) return _redDot->setVisible(false);
  // A negative status has hidden the dot above. Of the rest, 3 shows "3", while 0 shows "!" in
  // place of a number.
  _redDot->getTitle()->setText(rewardsWaiting > 0 ? std::to_string(rewardsWaiting) : "!");
}

void MainLayer::wireButtons() {
  onClick("btnDailyTask", [] { layers().pushLayer(create<QuestLayer>(), true); });
  onClick("btnShop", [] { CommonLayer::_instance->goScene(create<ShopLayer>(ShopLayer::kGoldTab)); });
  onClick("btnInventory", [] { CommonLayer::_instance->goScene(create<InventoryLayer>()); });
  onClick("btnSetting", [] { layers().pushLayer(create<SettingLayer>(), true); });
  onClick("btnRate", [] { layers().pushLayer(create<RateLayer>(), false); });
  onClick("btnAdventure", [] { CommonLayer::_instance->goScene(create<SelectStageLayer>(true)); });
  // The offer is created once, while the button is being wired, and each click reuses it.
  onClick("btnWatch", [offer = FreeGemVideo::addOver(*require("btnWatch"), getSceneName())] { offer->propose(); });
  onClick("btnMore", pelmora::common::showMoreAppInStore);
  onClick("btnPvp", [] { menu::showMessage("Comming soon..."); });
}

void MainLayer::decorateButtons() {
  addSkeletonOver(*require("btnRate"), "button_rate", "effect");
  addSkeletonOver(*require("btnMore"), "more_game", "ads");
  menu::addImage(*require("btnAdventure"), "main_ic_next", kArrowPosition)
      ->runAction(
          act::forever(act::sequence(act::moveBy(kArrowBeat, kArrowNudge, ease::sineOut), act::delay(kArrowBeat),
                                     act::moveBy(kArrowBeat, -kArrowNudge, ease::sineIn))));
}

void MainLayer::addRedDot() {
  _redDot = require("btnDailyTask")->createChild<BaseButton>("main_ic_red_dot");
  _redDot->setName("redDot");
  _redDot->setPosition(kRedDotPosition);
  _redDot->setScale(kRedDotScale);
  // The dot is itself a button, so its touch is switched off to keep it from taking presses meant
  // for the daily task button that it sits on.
  _redDot->setTouchEnabled(false);
  // The empty title sets the font and size now; onEnter() later changes just its text.
  _redDot->setTitle("", ui::kFont, kRedDotFontSize);
}

void MainLayer::greetNewDay() {
  FreeGemVideo::refill();
  // init() is still building this layer here, so the popup is left to the scheduler and not pushed
  // at once.
  scheduleOnce("showPopups", 0, [] { layers().pushLayer(create<DailyRewardLayer>(), true); });
}
