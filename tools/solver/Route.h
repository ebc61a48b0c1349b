#pragma once

#include <string>
#include <vector>

#include "solver/Chart.h"

class GameLayer;

namespace solver {

/// What a perfect run has to do, in order: pass the stage's waypoints, take the power-ups in plain boxes, defeat every
/// counted enemy, and last reach the goal or beat the boss.
class Route {
 public:
  /// Without `hunts` the enemies are left out.
  Route(const GameLayer& stage, const Chart& chart, bool hunts);

  /// Moves on past the errands that are done. Call it every frame.
  void update();

  /// Grows with every errand done, every box opened and every blow to the boss.
  int getProgress() const;
  /// Where the hero's feet should go now.
  Vec2 getTarget() const;
  /// What the enemy being hunted is doing, as a number; 0 for other errands.
  int getTargetState() const;
  std::string describeErrand() const;

 private:
  struct Errand {
    enum class Kind { Waypoint, PowerUp, Enemy, Finish };

    Kind kind;
    Vec2 place;
    RefPtr<Node> node;
  };

  std::vector<Errand> findErrands(bool hunts) const;
  void arrange(const std::vector<Errand>& stops, std::vector<Errand> sideErrands, const Chart& chart);
  bool isDone(const Errand& errand) const;
  const Node* findLoosePowerUp() const;
  Vec2 getHeroPosition() const;

  const GameLayer& _stage;
  std::vector<Errand> _errands;
  std::size_t _next = 0;
};

}  // namespace solver
