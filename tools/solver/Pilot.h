#pragma once

#include <array>

#include "solver/Move.h"
#include "solver/Route.h"
#include "solver/Steps.h"

namespace playtest {
class Simulation;
}
class PlayerPhysics;

namespace solver {

/// What came of a move. It outlasts the return to a snapshot, so it is plain data.
struct Report {
  enum class Outcome { Failed, Playing, Won };
  static constexpr int kMaxSteps = 128;

  Outcome outcome = Outcome::Failed;
  std::array<Keys, kMaxSteps> steps{};
  int stepCount = 0;
  Vec2 position;
  int progress = 0;
  int targetState = 0;
  int enemiesLeft = 0;
  Outlook outlook;
  std::array<char, 128> errand{};
};

/// Plays moves in the running stage, with the keys a player has. A run in which the hero is so much as hurt has failed.
class Pilot {
 public:
  /// With `hunts`, so has one that ends with a counted enemy left.
  Pilot(playtest::Simulation& simulation, bool hunts);
  ~Pilot();

  Report play(const Move& move);

 private:
  bool step(const Move& move, int direction, Keys more = 0);
  Report::Outcome judge() const;
  void fly(const Move& move);
  int steer(const Move& move, float takeOffX) const;
  bool hasFoothold() const;
  void describe();

  playtest::Simulation& _simulation;
  const GameLayer& _stage;
  RefPtr<PlayerPhysics> _hero;
  bool _hunts;
  Chart _chart;
  Route _route;
  Keys _held = 0;
  bool _atGoal = false;
  Report _report;
};

}  // namespace solver
