#pragma once

#include <optional>
#include <random>

#include "desktop/GameKeys.h"
#include "game/core/Prelude.h"

namespace solver {

/// One thing a player might try: wait, go some way, perhaps leap, and steer until the hero has a foothold again.
/// Durations are steps.
struct Move {
  enum class Steering { Keep, Drop, Reverse, AtTarget, AtSpot };

  int pause = 0;
  int direction = 0;  ///< -1, 0 or 1
  int runUp = 0;
  bool runs = false;
  std::optional<GameKey> leap;      ///< Jump or Spin
  std::optional<GameKey> vertical;  ///< Up or Down, held throughout
  int steerAfter = 0;               ///< in the air
  Steering steering = Steering::Keep;
  float aim = 0;  ///< px from the target, or from the place of the leap
  bool acts = false;
};

/// What is known when a move is chosen.
struct Outlook {
  Vec2 heading;  ///< in tiles
  float distance = 0;
  bool isArmed = false;
  bool canClimb = false;
};

/// The first try from a place is the plain one. The more have failed there, the more patient and varied they get.
Move chooseMove(const Outlook& outlook, bool isFirstTry, int triesHere, std::mt19937& generator);

}  // namespace solver
