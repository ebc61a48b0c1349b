/*
 * Reads the launch velocity and the trigger area, and gives subclasses the leap and the choice of
 * state in flight.
 */
#include "game/enemies/stalkers/LeapingEnemy.h"

#include "game/components/ConfigComponent.h"

void LeapingEnemy::lazyInit() {
  EnemyAI::lazyInit();
  _launchVelocity = _config->getPoint("MoveVelocity");
  // The area is fixed round the starting point and does not follow the leap. Left -100 and Right
  // 50 make it 150 wide.
  const Vec2 start = getOwner()->getPosition();
  const float left = _config->getFloat("Left", 0);
  const float bottom = _config->getFloat("Bottom", 0);
  const Size size{_config->getFloat("Right", 0) - left, _config->getFloat("Top", 0) - bottom};
  _trigger = Rect::at(start + Vec2{left, bottom}, size);
  setGravityScale(_gravityScale);
  setEnabled(true);
}

void LeapingEnemy::leap() {
  setActive(true);
  setVelocity(_launchVelocity);
}

void LeapingEnemy::updateFlight() {
  // At exactly zero speed the last state stays.
  if (const float speed = getVelocity().y; speed != 0) _state->setState(speed > 0 ? State::Jump : State::Fall);
}
