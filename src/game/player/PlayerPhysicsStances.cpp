#include <algorithm>

#include "game/components/Terrain.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr Rect kLadderReach{-5, 0, 10, 60};
constexpr float kWallReach = 3;        // px
constexpr float kWallDriftSpeed = 10;  // px/s; anything slower stops dead on a wall
}  // namespace

void PlayerPhysics::setClimb(int direction) {
  if (!getBody() || _state->isDead()) return;
  if (direction > 0 && _atLadder && !_climbing) {
    standup();
    if (isSitting()) return;
    _climbing = true;
    _wallStick = false;
    setVelocity({});
  }
  if (_climbing) {
    _climbDirection = direction;
    updateClimbLadder();
  } else if (direction < 0) {
    sitdown();
  } else {
    standup();
  }
}

bool PlayerPhysics::checkLadder() const {
  return _state->getState() != State::Rotate && !_heldItem &&
         findFixture(areaAhead(kLadderReach), PhysicsCategory::Climbable);
}

void PlayerPhysics::updateClimbLadder() {
  if (!_atLadder) {
    leaveLadder();
    setVelocityY(0);
    return;
  }
  setGravityScale(0);
  _speed = _maxSpeed * static_cast<float>(_move);
  setVelocity({_speed, _config->climbSpeed * static_cast<float>(_climbDirection)});
  _state->setState(State::Climb);
}

void PlayerPhysics::leaveLadder() {
  _climbing = false;
  setGravityScale(1);
}

void PlayerPhysics::updateClimbWall() {
  const Vec2 velocity = getVelocity();
  if (velocity.y >= 0) return;
  _wallStick = canClimbWall();
  if (!_wallStick) return;
  _speed = 0;
  setVelocity({std::abs(velocity.x) < kWallDriftSpeed ? 0 : velocity.x, _config->stickFallSpeed});
  _state->setState(State::Stick);
}

// It takes a direction to catch a wall, and the opposite one to let go.
bool PlayerPhysics::canClimbWall() const {
  if (_heldItem || getForm() == PlayerForm::Flower) return false;
  const int away = getFaceDirection() ? -1 : 1;
  return _move != (_state->getState() == State::Stick ? away : 0) && checkHitWall();
}

// This probe and the one for head room test the shapes: the bounding box of a slope is half air.
bool PlayerPhysics::checkHitWall() const {
  const float radius = _size.width / 2;
  const Rect beside = areaAhead({radius, radius, kWallReach, _size.height - _size.width});
  return findFixture(beside, PhysicsCategory::Ground, [&beside](b2Fixture* ground) {
    const auto* terrain = of<Terrain>(ground);
    return terrain && terrain->canClimb() && overlaps(ground, beside);
  });
}

bool PlayerPhysics::checkGroundStandUp() const {
  const Size standing = _config->boxBig;
  const float crouching = _config->boxSit.height;
  const Rect above = areaAhead({-standing.width / 4, crouching, standing.width / 2, standing.height - crouching});
  return !findFixture(above, PhysicsCategory::Ground, [&above](b2Fixture* ground) { return overlaps(ground, above); });
}

void PlayerPhysics::sitdown() {
  if (getForm() == PlayerForm::Small) return;
  _sitRequest = true;
  if (isSitting()) return;
  _wallStick = false;
  setPlayerSize(_config->boxSit);
  _state->setState(State::Down);
  thrownItem();
}

void PlayerPhysics::standup() {
  _sitRequest = false;
  if (!isSitting() || getForm() == PlayerForm::Small || !checkGroundStandUp()) return;
  setPlayerSize(_config->boxBig);
  _state->setState(State::Idle);
}

void PlayerPhysics::updateSit(float dt) {
  // Crouched, he skips the air step, so a crouched jump turns to its fall, or lands, here.
  if (_state->getState() == State::Jump && getVelocity().y <= 0) {
    _state->setState(isOnGround() ? State::Down : State::Fall);
  }
  if (_sitRequest) {
    brake(dt);
  } else if (checkGroundStandUp()) {
    standup();
    _speed = 0;
  } else {
    _speed = std::max(_speed, _maxSpeed);  // carried out from under the ceiling
  }
  updateSpeed();
}
