#pragma once

#include "game/level/popups/ResultDialog.h"
#include "game/stages/StageData.h"

/// The popup after a win: this run against the best, the stars, and the way to the next stage.
class CompletedDialog : public ResultDialog {
 public:
  CompletedDialog() : ResultDialog(true) {}

  /// The current stage's record must include this run already.
  bool init();
  /// `run` has this run's score and time with the record's stars; `before` is the record as it was before the run.
  void setFinishedStageData(const StageData& run, const StageData& before);

  const char* getSceneName() const override { return "CompletedDialog"; }

 private:
  void showFigures(const StageData& data, std::string_view scoreLabel, std::string_view timeLabel);
  void showStars(const StageData& run);
};
