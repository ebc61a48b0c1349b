/*
 * Lets the trodder take its step, then turns a walking turtle round where the ground ends.
 */
#include "game/enemies/walkers/EnemyAITurtle.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kTurtle = registerEnemy<EnemyAITurtle>(EnemyType::Turtle);
}

void EnemyAITurtle::lazyInit() {
  EnemyAICarapoTrodder::lazyInit();
  _sound->setSoundEffect("die_2", "enemy/Red_die_fly.mp3");
  _sound->setSoundEffect("deactive", "enemy/red_die_normal.mp3");
}

void EnemyAITurtle::updateEnemy(float dt) {
  EnemyAICarapoTrodder::updateEnemy(dt);
  // A sliding shell is left out and goes over the edge. In the air the check is skipped, as there
  // is no ledge to turn from.
  if (_state->getState() == State::Move && isOnGround() && !checkGroundMoving()) setFaceDirection(!getFaceDirection());
}
