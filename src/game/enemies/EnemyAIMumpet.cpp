/*
 * Sets up a walker and moves it at a steady speed, turning it round at walls.
 */
#include "game/enemies/EnemyAIMumpet.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"

namespace {
const auto kMumpet = registerEnemy<EnemyAIMumpet>(EnemyType::Mumpet);
}

void EnemyAIMumpet::lazyInit() {
  EnemyAI::lazyInit();
  _sound->setSoundEffect("die_1", "enemy/sfx_mumpet_die.mp3");
  _sound->setSoundEffect("die_2", "enemy/mumpet_die_fly.mp3");
  // The sign gives the starting direction and the rest the pace: -80 walks left at 80 px/s.
  const float speed = _config->getFloat("MoveSpeed", 0);
  setFaceDirection(speed > 0);
  _moveSpeed = std::abs(speed);
  _state->setState(State::Move);
}

void EnemyAIMumpet::updateEnemy(float) {
  // In any other state, such as after death, the velocity is left alone.
  if (_state->getState() == State::Move) updateMove(_moveSpeed);
}

void EnemyAIMumpet::updateMove(float speed) {
  // Turns before the velocity is set, so the enemy heads away from the wall in the same tick.
  if (hitWallMoveFace()) setFaceDirection(!getFaceDirection());
  setVelocityX(getFaceSign() * speed);
}
