#pragma once

#include <array>

/// The player's record on one stage.
struct StageData {
  /// The places in `stars`.
  enum Star { kCompleted, kAllEnemies, kInTime, kStarCount };
  /// The values of a star. The stage map plays the arrival of one that is new.
  enum StarState { kNotEarned, kNew, kShown };

  int highScore = 0;
  int finishTime = 0;  ///< the best, in seconds; 0 when never finished
  bool isUnlocked = false;
  std::array<int, kStarCount> stars{};

  bool operator==(const StageData&) const = default;
};
