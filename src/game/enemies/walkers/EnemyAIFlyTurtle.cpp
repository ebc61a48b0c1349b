/*
 * Patrols with gravity off between two bounds measured from its starting point. A stomp makes it
 * drop, and once it has landed the turtle's code takes over.
 */
#include "game/enemies/walkers/EnemyAIFlyTurtle.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"

namespace {
const auto kFlyTurtle = registerEnemy<EnemyAIFlyTurtle>(EnemyType::FlyTurtle);
}

void EnemyAIFlyTurtle::lazyInit() {
  EnemyAITurtle::lazyInit();
  _sound->setSoundEffect("falling", "enemy/winged_die_1.mp3");
  setGravityScale(0);
  const float x = getOwner()->getPosition().x;
  _leftBound = x + _config->getFloat("Left", 0);
  _rightBound = x + _config->getFloat("Right", 0);
  _state->setState(State::Fly);
}

void EnemyAIFlyTurtle::setVelocity(Vec2 velocity) {
  // Whoever sets the speed, its vertical part is dropped in flight, so it keeps its height.
  EnemyAITurtle::setVelocity({velocity.x, isFlying() ? 0 : velocity.y});
}

void EnemyAIFlyTurtle::updateEnemy(float dt) {
  if (isFlying()) return patrol();
  // Gives back the gravity that lazyInit took away.
  setGravityScale(_gravityScale);
  if (_state->getState() != State::Fall) return EnemyAITurtle::updateEnemy(dt);
  updateMove(0);
  if (isOnGround()) _state->setState(State::Move);
}

void EnemyAIFlyTurtle::patrol() {
  const float x = getOwner()->getPosition().x;
  // Only the bound ahead counts. With bounds 0 and 100 it turns at 101 and is not turned back on
  // the next step, though still outside.
  const bool atBound = getFaceDirection() ? x >= _rightBound : x <= _leftBound;
  if (atBound || hitWallMoveFace()) setFaceDirection(!getFaceDirection());
  updateMove(_moveSpeed);
}

void EnemyAIFlyTurtle::onPlayerJumpOnHeader(Node* hero) {
  if (isFlying()) {
    loseWings();
  } else if (_state->getState() != State::Fall) {
    // The turtle's handler calls playerJump itself, so falling through would bounce the hero
    // twice.
    return EnemyAITurtle::onPlayerJumpOnHeader(hero);
  } else if (std::floor(getVelocity().x) == 0) {
    withdraw();
  }
  playerJump(hero);
}
