/*
 * Flies with a circle for a body and swaps it for a polygon on landing, when it also turns to the
 * hero. While it opens it is held still, and after that it walks as a spiny.
 */
#include "game/enemies/walkers/EnemyAISpinyEgg.h"

#include "game/enemies/EnemyManager.h"

namespace {
constexpr float kEggRadius = 25;

const auto kSpinyEgg = registerEnemy<EnemyAISpinyEgg>(EnemyType::SpinyEgg);
}  // namespace

void EnemyAISpinyEgg::lazyInit() {
  EnemyAISpiny::lazyInit();
  _sound->setSoundEffect("active", "enemy/Egg_bloom.mp3");
  _state->setState(State::Fly);
  if (!thrown) return;
  setEnabled(true);
  onInScreen();
}

void EnemyAISpinyEgg::initPhysicsBody() {
  // hatch sets the flag before it calls this again. The circle has to go first, or it would remain
  // beside the polygon.
  if (_hatched) {
    removeAllShape();
    _shape = Shape::Polygon;
    return EnemyAISpiny::initPhysicsBody();
  }
  _shape = Shape::Circle;
  addCircleShape(kEggRadius, _bodyOffset);
  updatePhysicsTransform();
}

void EnemyAISpinyEgg::updateEnemy(float dt) {
  setGravityScale(_gravityScale);
  if (_state->getState() == State::Fly && isOnGround()) hatch();
  if (_state->getState() == State::Active) setVelocity({});
  EnemyAISpiny::updateEnemy(dt);
}

void EnemyAISpinyEgg::hatch() {
  _sound->play("active");
  _state->setState(State::Active);
  _hatched = true;
  initPhysicsBody();
  updateFaceToFace();
}
