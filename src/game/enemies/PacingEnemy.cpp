#include "game/enemies/PacingEnemy.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "game/components/ConfigComponent.h"
#include "game/physics/PhysicsUnits.h"
#include "game/physics/Seams.h"

namespace {
constexpr float kProbeStart = 20;      // px above the feet, where the search for a higher ground begins
constexpr float kLevelTolerance = 20;  // px within which two grounds are one floor
constexpr float kDropDepth = 52;       // px of ground that a jump down passes through

float heightOf(const b2Fixture* ground) { return toPixels(ground->GetBody()->GetPosition()).y; }
}  // namespace

// Grounds are remembered by fixture, so every fixture's contact has to be heard, not just a body's first and last.
PacingEnemy::PacingEnemy() { _beginContactMask = _endContactMask = PhysicsCategory::Ground; }

void PacingEnemy::lazyInit() {
  EnemyAI::lazyInit();
  _leftBound = getOwner()->getPosition().x + _config->getFloat("Left", 0);
  _rightBound = getOwner()->getPosition().x + _config->getFloat("Right", 0);
  _moveSpeed = std::abs(_config->getFloat("MoveSpeed", 0));
  _jumpTimer = _jumpInterval = _config->getFloat("JumpTime", 0);
  _jumpUpReach = _config->getFloat("JumpUpGround", 0);
  _jumpDownReach = _config->getFloat("JumpDownGround", 0);
  _jumpUpSpeed = _config->getFloat("JumpUpSpeed", 0);
  _jumpDownSpeed = _config->getFloat("JumpDownSpeed", 0);
  _jumpNormalSpeed = _config->getFloat("JumpNormalSpeed", 0);

  for (const char* name : {"back", "move_hand_normal", "back_hand_normal"}) _animation->addAnimationMove(name);
  _state->setStateInfo(State::Back, {.animation = "back", .loop = true});
}

void PacingEnemy::die(int kind) {
  _attacking = false;
  _animation->clearTrack(SpineComponent::kHandTrack);
  _standingGrounds.clear();
  EnemyAI::die(kind);
}

void PacingEnemy::updatePacing(float dt) {
  if (!isOnGround()) {
    if (const float speed = getVelocity().y; speed != 0) setState(speed > 0 ? State::Jump : State::Fall);
  } else if (_jumpTimer < 0) {
    jump();
    _jumpTimer = _jumpInterval;
  } else {
    move();
    _jumpTimer -= dt;
  }
}

void PacingEnemy::move() {
  const float x = getOwner()->getPosition().x;
  if (hitWall(_walkDirection > 0)) {
    _walkDirection = -_walkDirection;
  } else if (x >= _rightBound) {
    _walkDirection = -1;
  } else if (x <= _leftBound) {
    _walkDirection = 1;
  }
  setVelocityX(_moveSpeed * _walkDirection);
  updateFaceToFace();
  setState(_walkDirection == getFaceSign() ? State::Move : State::Back);
}

void PacingEnemy::setState(State state) {
  if (state == _state->getState()) return;
  _state->setState(state);
  updateHandState();
}

void PacingEnemy::updateHandState() {
  switch (const State state = _state->getState()) {
    case State::Idle:
    case State::Move:
    case State::Back:
    case State::Jump:
    case State::Fall:
      if (!_attacking) _animation->setHandAnimation(_state->getAnimationName(state) + "_hand_normal", true);
      break;
    default:
      _attacking = false;
      _animation->clearTrack(SpineComponent::kHandTrack);
  }
}

void PacingEnemy::playHandAttack(SpineComponent::EventCallback onEvent) {
  const std::string body = _state->getAnimationName(_state->getState());
  if (body.empty()) return;
  _attacking = _animation->setHandAnimation(body + "_hand_attack", true, std::move(onEvent), [this] {
    _attacking = false;
    updateHandState();
  });
}

void PacingEnemy::jump() {
  const bool prefersUp = engine::random::unit() < 0.5f;
  const bool changesFloor = prefersUp ? jumpUp() || jumpDown() : jumpDown() || jumpUp();
  if (!changesFloor) jumpNormal();
  _sound->play("jump");
}

bool PacingEnemy::jumpUp() {
  if (_jumpUpReach <= 0 || !testGround({0, _jumpUpReach}, {0, kProbeStart})) return false;
  takeOff(JumpMode::Up, _jumpUpSpeed);
  return true;
}

bool PacingEnemy::jumpDown() {
  if (_jumpDownReach <= 0 || !testGround({0, -_jumpDownReach}, {})) return false;
  takeOff(JumpMode::Down, _jumpDownSpeed);
  return true;
}

void PacingEnemy::takeOff(JumpMode mode, float speed) {
  _jumpMode = mode;
  _jumpStartY = getOwner()->getPosition().y;
  setVelocityY(speed);
}

b2Fixture* PacingEnemy::testGround(Vec2 delta, Vec2 startOffset) const {
  RayCastObject ray;
  ray.callback = [&](b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) {
    const auto isLevel = [&](b2Fixture* own) { return std::abs(heightOf(own) - heightOf(fixture)) < kLevelTolerance; };
    if (!isGround(fixture) || std::ranges::any_of(_standingGrounds, isLevel)) return RayCastObject::kIgnore;
    ray.result = fixture;
    return fraction;
  };
  const Vec2 start = getOwner()->getPosition() + startOffset;
  return ray.RayCast(getWorld(), start, start + delta);
}

void PacingEnemy::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (isGround(other)) return handleContactGround(other, contact);
  EnemyAI::onBeginContact(other, contact);
}

void PacingEnemy::onEndContact(b2Fixture* other, b2Contact*) { handleEndContactGround(other); }

void PacingEnemy::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) {
  if (!isGround(other)) return EnemyAI::onPreSolve(other, contact, oldManifold);
  smoothSeam(contact);
  // The ground has its say first: a cloud lets through whatever comes from below.
  getWorld()->addLazyUpdate([this, contact] {
    if (getBody()) handleContactGround(getContactOther(contact), contact);
  });
}

bool PacingEnemy::passesThrough(b2Fixture* ground) const {
  const bool rising = getVelocity().y > 0;
  if (_jumpMode == JumpMode::Up) return rising && std::ranges::count(_standingGrounds, ground) == 0;
  return _jumpMode == JumpMode::Down && (rising || _jumpStartY - heightOf(ground) < kDropDepth);
}

void PacingEnemy::handleContactGround(b2Fixture* ground, b2Contact* contact) {
  if (!contact->IsEnabled()) return handleEndContactGround(ground);
  if (passesThrough(ground)) return contact->SetEnabled(false);
  if (!canStandOn(ground, getContactManifoldVector(contact))) return handleEndContactGround(ground);

  if (!isOnGround()) {
    _sound->play("on_land");
    _jumpMode = JumpMode::Normal;
  }
  if (std::ranges::count(_standingGrounds, ground) == 0) _standingGrounds.push_back(ground);
}
