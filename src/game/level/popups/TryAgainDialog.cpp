/*
 * Offers to go on after the last life in exchange for one Life item. Both ways out end in close(),
 * which posts the matching callback to the main thread and pops the popup. The two click handlers
 * check _chosen first but do not set it; that is left to a subclass with another way to pay.
 */
#include "game/level/popups/TryAgainDialog.h"

#include "engine/threads/MainThread.h"
#include "engine/widgets/Button.h"
#include "game/components/SpineManager.h"
#include "game/core/SoundUtils.h"
#include "game/data/InventoryManager.h"
#include "game/services/Analytics.h"
#include "game/stages/StageManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"

namespace {
constexpr Vec2 kLifeIconPosition{23, 58};
}

bool TryAgainDialog::ownsExtraLife() {
  return InventoryManager::_singleton->getGameItemByType(GameItemType::Life).count > 0;
}

bool TryAgainDialog::init(std::function<void()> onContinue, std::function<void()> onGiveUp) {
  if (!BaseLayer::init()) return false;
  _onContinue = std::move(onContinue);
  _onGiveUp = std::move(onGiveUp);
  onClick("btnExit", [this] { exitButtonHandler(); });
  engine::Button* tryAgain = onClick("btnTryagain", [this] { tryagainButtonHandler(); });
  tryAgain->setEnabled(ownsExtraLife());
  if (SpineNode* icon = SpineManager::_singleton->newAnim("ic_life")) {
    icon->setAnimation(0, "animation", true);
    icon->setPosition(kLifeIconPosition);
    tryAgain->addChild(icon);
  }
  return true;
}

void TryAgainDialog::tryagainButtonHandler() {
  if (_chosen) return;
  sendAnalyticsEvent(Choice::ExtraLife);
  // The button's state was set in init(), so the count is read again at the click. The choice has
  // been reported by now, even if it fails here.
  if (!ownsExtraLife()) {
    SoundUtils::playSound("sfx/sfx_button_fail.mp3");
    return;
  }
  ui::playClickSound();
  // A life that could not be paid for is not given.
  if (!InventoryManager::_singleton->addItem(GameItemType::Life, -1)) return;
  resetGame();
}

void TryAgainDialog::exitButtonHandler() {
  if (_chosen) return;
  sendAnalyticsEvent(Choice::GiveUp);
  ui::playClickSound();
  close(_onGiveUp);
}

void TryAgainDialog::close(const std::function<void()>& callback) {
  // An empty callback is skipped, and the popup closes all the same.
  if (callback) engine::mainThread::post(callback);
  layers().popLayer();
}

void TryAgainDialog::sendAnalyticsEvent(Choice choice) const {
  const StageManager& stages = *StageManager::_singleton;
  // Zone and stage count from 0 and are reported from 1, so zone 0 and stage 3 go out as 1 and 4.
  // Giving up here sends 5 under "level_last_chance_state_user_do".
  Analytics::Event::logEvent(
      getChanceName(),
      {{"level_finished", StageManager::trackingLevel(stages.currentZone + 1, stages.currentStage + 1)},
       {format("level_%s_user_do", getChanceName()), static_cast<int>(choice)}});
}
