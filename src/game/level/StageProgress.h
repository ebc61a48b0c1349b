#pragma once

#include <optional>

#include "game/stages/StageData.h"

/// A stage's place in the game. Both numbers count from 0.
struct StageId {
  int zone = 0;
  int stage = 0;
};

/// How a stage was won.
struct WinningRun {
  int score = 0;
  float seconds = 0;
  bool defeatedAll = false;
  bool inTime = false;
};

/// Nothing after the last stage of the last zone.
std::optional<StageId> getStageAfter(StageId id);
void unlockStageAfter(StageId id);

/// The record with the best of both. Stars are never taken back.
StageData improveRecord(StageData record, const WinningRun& run);
