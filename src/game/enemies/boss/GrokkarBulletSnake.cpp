/*
 * Starts a thrown walker in State::Fly with its launch velocity and leaves the walking to the base
 * class once it is on the ground.
 */
#include "game/enemies/boss/GrokkarBulletSnake.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kSnake = registerEnemy<GrokkarBulletSnake>(EnemyType::GrokkarSnake);
}

void GrokkarBulletSnake::lazyInit() {
  setFaceDirection(_initVelocity.x > 0);  // an outline is built for the way it faces
  EnemyAIMumpet::lazyInit();
  _state->setStateInfo(State::Move, {.animation = "snake", .loop = true});
  _state->setState(State::Fly);
  setVelocity(_initVelocity);
  setFaceDirection(_initVelocity.x > 0);
  setEnabled(true);
  onInScreen();
}

void GrokkarBulletSnake::updateEnemy(float dt) {
  // Comes before the base update, which thus already sees State::Move on landing.
  if (_state->getState() == State::Fly && isOnGround()) _state->setState(State::Move);
  EnemyAIMumpet::updateEnemy(dt);
}
