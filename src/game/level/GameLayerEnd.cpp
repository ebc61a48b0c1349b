#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/components/MusicComponent.h"
#include "game/components/SpineManager.h"
#include "game/data/Commons.h"
#include "game/data/DailyTaskManager.h"
#include "game/data/Milestones.h"
#include "game/data/SaveManager.h"
#include "game/level/AdSlot.h"
#include "game/level/GameInventory.h"
#include "game/level/GameLayer.h"
#include "game/level/StageProgress.h"
#include "game/level/popups/CompletedDialog.h"
#include "game/level/popups/FailureDialog.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/stages/StageManager.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Navigation.h"

namespace admob = pelmora::admob;

namespace {
constexpr int kBannerZOrder = 10;
}

void GameLayer::winStage() {
  endStage(Result::Won, "sfx/sfx_victory.mp3", "text_mission_completed", "mission_completed");
}

void GameLayer::loseStage() {
  endStage(Result::Lost, "sfx/sfx_game over.mp3", "text_mission_failed", "mission_failed");
}

void GameLayer::endStage(Result result, const char* jingle, const char* skeleton, const char* animation) {
  // A stage ends once: a goal after a time-out, or a pit after the boss, changes nothing.
  if (_stageResult != Result::Playing) return;
  _stageResult = result;
  _timerRunning = false;
  // Nothing may come between the end and its result: no pause, which could restart or leave it, and no bag.
  _backButton->setEnabled(false);
  if (_itemBarOpen) _inventory->hide(true);
  _inventory->setVisible(false);
  saveProgress();
  Analytics::AppsFlyer::levelAchieved(getTrackingLevel(), _tally.score, result == Result::Won);

  // The jingle plays alone, and no zone tune runs on under the result.
  _music->stopMusics();
  _music->playSound(jingle);
  SpineNode* banner = SpineManager::_singleton->newAnim(skeleton);
  skeleton::TrackEntry* entry = banner ? banner->setAnimation(0, animation, false) : nullptr;
  if (!entry) return runAction(act::call([this] { showResult(); }));
  entry->setCompleteListener([this] { showResult(); });
  banner->setPosition(getContentSize().center());
  _hud->addChild(banner, kBannerZOrder);
}

void GameLayer::saveProgress() {
  const SaveManager::Transaction together(SaveManager::Change::Earned);
  saveAsset();
  if (_stageResult != Result::Won) return;
  unlockStageAfter({_zone, _stage});
  updateStageData();
}

void GameLayer::saveAsset() {
  const SaveManager::Transaction together(SaveManager::Change::Earned);
  const int banked = std::exchange(_bankedCoins, _tally.coins);
  together.onRollBack([this, banked] { _bankedCoins = banked; });
  // Coins that the balance cannot be read for wait to be added; those that it cannot hold whole are not the player's.
  Commons::earn(SaveKey::Gold, _tally.coins - banked);
  DailyTaskManager::_singleton->saveData();
}

void GameLayer::updateStageData() {
  StageManager& stages = *StageManager::_singleton;
  const StageData record = stages.getStageData(_zone, _stage);
  const StageData improved = improveRecord(record, {.score = _tally.score,
                                                    .seconds = getTimeUsed(),
                                                    .defeatedAll = getEnemiesLeft() <= 0,
                                                    .inTime = getTimeUsed() <= _config.at("finishTime").asFloat()});
  if (improved != record) stages.setStageData(_zone, _stage, improved);
}

void GameLayer::showResult() {
  const auto open = [self = RefPtr(this)] {
    if (self->isRemoved()) return;
    self->saveProgress();  // play went on behind the banner, and a boss gives its points only after its death
    self->_stageResult == Result::Won ? self->showCompletedDialog() : self->openFailureDialog();
  };
  admob::showAdBeforeResult() ? admob::showInterstitial(kStageInterstitialSlot, open) : open();
}

void GameLayer::showCompletedDialog() {
  // An action waits until the scene runs again, which is when the rate popup has gone.
  const auto goOn = [self = RefPtr(this)] {
    self->runAction(act::call([scene = self.get()] { scene->openCompletedDialog(); }));
  };
  BaseLayer* ratePopup = Milestones::isRatePopupDue(_stage) ? navigation::newRatePopup(goOn) : nullptr;
  ratePopup ? layers().pushLayer(ratePopup, true) : openCompletedDialog();
}

void GameLayer::openCompletedDialog() {
  StageData run = StageManager::_singleton->getStageData(_zone, _stage);
  run.highScore = _tally.score;
  run.finishTime = static_cast<int>(getTimeUsed());
  auto* dialog = create<CompletedDialog>();
  dialog->setFinishedStageData(run, _recordBefore);
  openResultDialog(dialog);
}

void GameLayer::openFailureDialog() { openResultDialog(create<FailureDialog>()); }

void GameLayer::openResultDialog(ResultDialog* dialog) {
  dialog->setReport(_tally.playTime, newAnalyticsFinishedEvent());
  layers().pushLayer(dialog, true);
}

sdk::Parameters GameLayer::newAnalyticsFinishedEvent() const {
  return {{"level_finished", getTrackingLevel()},
          {"level_state_value", static_cast<int>(_stageResult == Result::Won)},
          {"time_level_play_value", static_cast<int>(_tally.timerElapsed)},
          {"level_finish_state_kills", _tally.kills},
          {"level_finish_state_gold", _tally.coins},
          {"level_finish_state_die", _tally.deaths},
          {"level_finish_state_lifemush", static_cast<int>(_tally.lifeUpTaken)}};
}

float GameLayer::getTimeUsed() const { return _config.at("stageTime").asFloat() - _timeLeft; }
