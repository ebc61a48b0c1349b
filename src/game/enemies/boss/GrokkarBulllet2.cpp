/*
 * Throws a beetle in State::Fly and, once it is on the ground, lets the base class carry on from
 * State::Attack.
 */
#include "game/enemies/boss/GrokkarBulllet2.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kShell = registerEnemy<GrokkarBulllet2>(EnemyType::GrokkarShell);
}

void GrokkarBulllet2::lazyInit() {
  EnemyAIRattloBeetle::lazyInit();
  _wakeUpTimer = _idleTime;
  _state->setStateInfo(State::Fly, {.animation = "deactive2"});
  _state->setState(State::Fly);
  setVelocity(_initVelocity);
  setEnabled(true);
  onInScreen();
}

void GrokkarBulllet2::updateEnemy(float dt) {
  if (_state->getState() == State::Fly) {
    // A horizontal speed of 0 has no sign to take, so the last direction stands.
    if (const float speed = getVelocity().x; speed != 0) _slideDirection = std::copysign(1.0f, speed);
    if (isOnGround()) _state->setState(State::Attack);
  }
  EnemyAIRattloBeetle::updateEnemy(dt);
}
