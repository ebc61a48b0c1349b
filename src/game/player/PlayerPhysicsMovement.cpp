/*
 * Turns the held direction into horizontal speed and starts the jumps. On the ground and in the
 * air the tick adjusts _speed, and updateSpeed() writes it to the body; followSlope() comes last
 * and sets the vertical speed of a walking hero. Every jump ends in jumpWithVelocity(), which
 * gives up ladder, wall and slope before it sets the velocity.
 */
#include <algorithm>

#include "game/components/SoundComponent.h"
#include "game/physics/Slopes.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kWalkingSpeed = 1;      // px/s; anything slower is standing
constexpr float kRisingSpeed = 30;      // px/s
constexpr float kFallingSpeed = -100;   // px/s; a shorter drop does not interrupt a walk
constexpr float kSteepestSlope = 1.2f;  // rise over run
constexpr const char* kJumpSound = "CHARACTER/sfx_jump.mp3";
constexpr const char* kSpinSound = "CHARACTER/sfx_jump_special.mp3";

bool isLeap(State state) { return state == State::Jump || state == State::Rotate; }
}  // namespace

void PlayerPhysics::run(bool on) {
  // A refused run leaves the present limits as they were; switching it off works in any stance.
  if (on && (!isOnGround() || isSitting())) return;
  _acceleration = on ? _config->runAcceleration : _config->moveAcceleration;
  _maxSpeed = on ? _config->runSpeed : _config->moveSpeed;
}

bool PlayerPhysics::isRun() const { return _config && _maxSpeed == _config->runSpeed; }

void PlayerPhysics::updateOnGround(float dt) {
  const Vec2 velocity = getVelocity();
  const bool rising = velocity.y > kRisingSpeed;
  // The ground still touches in the first tick of a jump.
  if (!rising || !isLeap(_state->getState())) {
    if (std::abs(velocity.x) >= kWalkingSpeed) {
      _state->setState(State::Move);
    } else {
      if (!rising) _state->setState(State::Idle);
      // The body's real speed is what was tested, so a hero stopped by a wall loses the _speed he
      // had built up and accelerates again from 0.
      _speed = 0;
    }
  }
  if (_move != 0) {
    accelerate(_acceleration, _maxSpeed, dt);
  } else {
    brake(dt);
  }
  updateSpeed();
}

// Left to gravity, the hero would take off at every crest and skip down every slope, unable to jump meanwhile.
void PlayerPhysics::followSlope(float dt) {
  // At a _speed of 100 the limit is 100 * 1.2 + 30 = 150 px/s, and a rise above 180 counts as
  // thrown up, which no slope explains.
  const float limit = std::abs(_speed) * kSteepestSlope + kRisingSpeed;
  const bool thrownUp = getVelocity().y > limit + kRisingSpeed;
  const bool walking = isOnGround() && _speed != 0 && !_climbing && !thrownUp && !isLeap(_state->getState());
  const std::optional<float> rise = walking ? riseAlongSlope(_capsule.getFoot(), _speed * dt) : std::nullopt;
  _followsSlope = rise.has_value();
  if (rise) setVelocityY(std::clamp(*rise / dt, -limit, limit));
}

void PlayerPhysics::updateOnFly(float dt) {
  // There is no braking in the air: with no direction held, or against an obstacle, the speed
  // drops to 0 at once.
  if (_move == 0 || getVelocity().x == 0) _speed = 0;
  if (_move != 0) accelerate(_config->fallingMoveAcceleration, _config->fallingMoveSpeed, dt);
  updateSpeed();
  updateStateInAir();
}

void PlayerPhysics::updateStateInAir() {
  const State state = _state->getState();
  const float rise = getVelocity().y;
  if (state == State::Rotate) return;
  if (rise > kRisingSpeed) {
    if (!isNearGround()) _state->setState(State::Jump);
  } else if (rise < (state == State::Jump ? 0 : kFallingSpeed)) {
    // A jump turns into a fall as soon as he descends, a walk only below -100 px/s.
    _state->setState(State::Fall);
  }
}

// A speed above the limit is kept for as long as its direction is held.
void PlayerPhysics::accelerate(float acceleration, float maxSpeed, float dt) {
  const auto direction = static_cast<float>(_move);
  // Speed measured along the held direction. At _speed 100 with left held it is -100; a step of 10
  // makes it -90, so _speed becomes 90 and he turns round gradually.
  const float forward = _speed * direction;
  if (forward < maxSpeed) _speed = std::min(forward + acceleration * dt, maxSpeed) * direction;
}

void PlayerPhysics::brake(float dt) {
  // Stops at 0 without reversing: -3 with a step of 5 gives 0, not 2.
  _speed = std::copysign(std::max(0.0f, std::abs(_speed) - _config->stopAcceleration * dt), _speed);
}

void PlayerPhysics::updateSpeed() {
  if (getVelocity().x != _speed) setVelocityX(_speed);
}

bool PlayerPhysics::jump(bool force) {
  if (force || isOnGround() || _climbing) {
    leap({getVelocity().x, _config->jumpSpeed});
    return true;
  }
  if (_state->getState() != State::Stick) return false;
  const Vec2 away = facing({-_config->stickJumpVelocity.x, _config->stickJumpVelocity.y});
  leap(away);
  _speed = away.x;
  // Has to follow leap(), which clears it. updateClimbWall() leaves it set until he falls, and
  // updateOnFly() is skipped meanwhile.
  _wallStick = true;
  return true;
}

void PlayerPhysics::spinJump() {
  if (isOnGround() && !isSitting() && !_heldItem) spinJumpForce();
}

void PlayerPhysics::spinJumpForce() {
  jumpWithVelocity({getVelocity().x, _config->spinJumpSpeed});
  _state->setState(State::Rotate);
  _sound->playSound(kSpinSound);
}

void PlayerPhysics::jumpOnEnemy() {
  _animation->showHitEffect();
  leap({getVelocity().x, _config->jumpOnEnemySpeed});
}

void PlayerPhysics::leap(Vec2 velocity) {
  _sound->playSound(kJumpSound);
  _state->setState(State::Jump);
  jumpWithVelocity(velocity);
}

void PlayerPhysics::jumpWithVelocity(Vec2 velocity) {
  leaveLadder();
  _wallStick = false;
  // Left set, it would still count him as on the ground.
  _followsSlope = false;
  setVelocity(velocity);
}
