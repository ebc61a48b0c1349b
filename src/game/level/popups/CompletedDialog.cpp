/*
 * Fills the popup after a won stage and decides where its Next button leads. init() shows the
 * stored record and the time goal and wires the buttons; setFinishedStageData() then adds the
 * run's own figures, the marks for a new best and the stars. The zone and stage in StageManager
 * are read in init() and again when Next is pressed, so they must name the finished stage until
 * then.
 */
#include "game/level/popups/CompletedDialog.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/text/TextNode.h"
#include "game/components/SpineManager.h"
#include "game/core/SoundUtils.h"
#include "game/core/Utils.h"
#include "game/data/Texts.h"
#include "game/level/StageProgress.h"
#include "game/stages/StageManager.h"
#include "game/ui/DialogLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Navigation.h"

namespace {
constexpr std::array<Vec2, StageData::kStarCount> kStarPositions{{{-259, -36}, {-259, -121}, {-259, -205}}};
constexpr float kStarScale = 1.5f;
constexpr float kFarewellDelay = 0.1f;
constexpr const char* kFarewell =
    "Congratulation! You have clear the final level. Please wait for the next update with new challenges!!!";

const char* starAnimation(int state) {
  // A star earned before falls through to the idle picture, so the appearing animation is kept for
  // those that this run has won.
  if (state == StageData::kNotEarned) return "empty_idle";
  return state == StageData::kNew ? "active_appear" : "active_idle";
}

void openNextStage() {
  StageManager& stages = *StageManager::_singleton;
  const std::optional<StageId> next = getStageAfter({stages.currentZone, stages.currentStage});
  if (!next) {
    const auto congratulate = [] { layers().pushLayer(create<DialogLayer>(localized(kFarewell)), false); };
    // The message is an action of the map that has just been opened, so it comes up 0.1 s later
    // over the map and not over this popup.
    return navigation::openStageMap()->runAction(act::after(kFarewellDelay, congratulate));
  }
  // Within a zone the hero walks on from where he stood; a new zone has him start on its first stage.
  if (next->zone != stages.currentZone) {
    stages.currentZone = next->zone;
    stages.currentStage = next->stage;
  }
  navigation::openStageMapAt(next->zone, next->stage);
}
}  // namespace

bool CompletedDialog::init() {
  if (!BaseLayer::init()) return false;
  StageManager& stages = *StageManager::_singleton;
  const int timeGoal = stages.getStageConfig(stages.currentZone, stages.currentStage).at("finishTime").asInt();
  require<engine::TextNode>("achiev_3")->setText(localized("stage_achiev_3", timeGoal));
  showFigures(stages.getStageData(stages.currentZone, stages.currentStage), "score0", "time0");
  offerReplay("btnReset");
  offerMenu("btnNext", Choice::Next, openNextStage);
  return true;
}

void CompletedDialog::setFinishedStageData(const StageData& run, const StageData& before) {
  showFigures(run, "score", "time");
  require("newScoreIc")->setVisible(before.highScore <= 0 || run.highScore > before.highScore);
  // A stored time of 0 or less means that there is no record yet. Without the first test a first
  // win in 95 s would compare 95 < 0 and get no mark. An equal time gets none either.
  require("newTimeIc")->setVisible(before.finishTime <= 0 || run.finishTime < before.finishTime);
  showStars(run);
}

void CompletedDialog::showFigures(const StageData& data, std::string_view scoreLabel, std::string_view timeLabel) {
  require<engine::TextNode>(scoreLabel)->setText(std::to_string(data.highScore));
  require<engine::TextNode>(timeLabel)->setText(Utils::getTimeStringFromSec(data.finishTime));
}

void CompletedDialog::showStars(const StageData& run) {
  for (std::size_t i = 0; i < run.stars.size(); ++i) {
    SpineNode* star = SpineManager::_singleton->newAnim("stage_star");
    if (!star) return;
    star->setScale(kStarScale);
    star->setPosition(kStarPositions[i]);
    star->setAnimation(0, starAnimation(run.stars[i]), false);
    require("popupNode")->addChild(star);
  }
  // Outside the loop, so that two or three new stars still make one sound.
  if (std::ranges::count(run.stars, StageData::kNew) > 0) SoundUtils::playSound("sfx/sfx_get_star.mp3");
}
