/*
 * Works out what a won stage changes: which stage opens next, and how the stored record improves.
 * Unlocking reads and writes through StageManager, whereas improveRecord works on a copy that the
 * caller has to store.
 */
#include "game/level/StageProgress.h"

#include <algorithm>

#include "game/services/Analytics.h"
#include "game/stages/StageManager.h"

// With ten stages to a zone, {0, 8} leads to {0, 9} and {0, 9} to {1, 0}.
std::optional<StageId> getStageAfter(StageId id) {
  if (id.stage + 1 < StageManager::kStagesPerZone) return StageId{id.zone, id.stage + 1};
  if (id.zone + 1 < StageManager::kZoneCount) return StageId{id.zone + 1, 0};
  return std::nullopt;
}

void unlockStageAfter(StageId id) {
  const std::optional<StageId> next = getStageAfter(id);
  if (!next) return;
  StageManager& stages = *StageManager::_singleton;
  StageData record = stages.getStageData(next->zone, next->stage);
  // Saves only if the stage was still locked, so winning again does not write the record anew.
  if (!std::exchange(record.isUnlocked, true)) stages.setStageData(next->zone, next->stage, record);
  Analytics::setHighestLevel(stages.trackingLevel());
}

StageData improveRecord(StageData record, const WinningRun& run) {
  const auto award = [&record](StageData::Star star, bool earned) {
    // A star that has left kNotEarned keeps its state, so a repeated win does not mark it as new
    // again.
    if (earned && record.stars[star] == StageData::kNotEarned) record.stars[star] = StageData::kNew;
  };
  award(StageData::kCompleted, true);
  award(StageData::kAllEnemies, run.defeatedAll);
  award(StageData::kInTime, run.inTime);
  record.highScore = std::max(record.highScore, run.score);
  const int seconds = static_cast<int>(run.seconds);
  // Zero stands for no time yet, and would otherwise beat every real one. Fractions are cut off:
  // 61.9 counts as 61.
  if (record.finishTime == 0 || seconds < record.finishTime) record.finishTime = seconds;
  return record;
}
