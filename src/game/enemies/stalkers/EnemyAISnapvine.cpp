/*
 * Alternates between State::Idle and State::Attack, with Active and Deactive as the animated
 * passages between them. The timer that setActive() fills runs only in Idle and Attack, so the
 * passages add their own length. While the plant is in the window, its collision box follows the
 * pose, and its body is inactive while nothing stands above the ground.
 */
#include "game/enemies/stalkers/EnemyAISnapvine.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"

namespace {
const auto kSnapvine = registerEnemy<EnemyAISnapvine>(EnemyType::Snapvine);
}

void EnemyAISnapvine::lazyInit() {
  PlantEnemy::lazyInit();
  // Named in full, because this class's own setActive() starts a rise or a retreat instead.
  PhysicsComponent::setActive(false);
  _attackTime = _config->getFloat("AttackTime", 0);
  _idleTime = _config->getFloat("IdleTime", 0);
  _sound->setSoundEffect("active", "enemy/Plant_sprout.mp3");
  _state->setStateInfo(State::Active, {.animation = "active", .next = State::Attack});
  _state->setStateInfo(State::Attack, {.animation = "attack", .loop = true});
  _state->setStateInfo(State::Deactive, {.animation = "deactive", .next = State::Idle});
  _state->removeStateInfo(State::Idle);
  _state->setState(State::Attack);
}

void EnemyAISnapvine::setActive(bool rise) {
  _state->setState(rise ? State::Active : State::Deactive);
  _timer = rise ? _attackTime : _idleTime;
  if (rise) _sound->play("active");
}

void EnemyAISnapvine::updateEnemy(float dt) {
  if (const State state = _state->getState(); state == State::Idle || state == State::Attack) {
    _timer -= dt;
    if (_timer <= 0) setActive(state == State::Idle);
  }
  // The box needs the pose, which is not worth working out off screen.
  if (getBody() && isInWindow(_animation->getReach())) fitBodyToPicture();
}

void EnemyAISnapvine::fitBodyToPicture() {
  const Rect box = _animation->getBodyBox();
  // A negative box.y is the part below the origin, which does not count: a box 60 high from -20
  // leaves 40.
  const float height = box.height + std::min(box.y, 0.0f);
  if (const bool isOut = height > 0; isOut != isActive()) PhysicsComponent::setActive(isOut);
  // An unchanged size needs no work on the body.
  if (!isActive() || Size{box.width, height} == _bodySize) return;

  _bodySize = {box.width, height};
  // Centred at half its height, the box keeps its lower edge at the body's origin while it grows
  // and shrinks.
  changeBody([shape = makeBox(_bodySize, {0, height / 2})](b2Body& body) {
    *static_cast<b2PolygonShape*>(body.GetFixtureList()->GetShape()) = shape;
    // Box2D notices a new shape only on a body that is awake and has been moved.
    body.SetAwake(true);
    body.SetTransform(body.GetPosition(), 0);
  });
}
