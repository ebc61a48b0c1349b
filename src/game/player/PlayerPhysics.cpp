#include "game/player/PlayerPhysics.h"

#include "game/components/SoundComponent.h"
#include "game/data/TaskTargetType.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kDeadlyDepth = -100;     // px
constexpr float kTurningSpeed = 2;       // px/s
constexpr float kReportedDistance = 52;  // px: one tile
}  // namespace

PlayerPhysics::PlayerPhysics() {
  setCategoryBits(PhysicsCategory::Player);
  setMaskBits(PhysicsCategory::Enemy | PhysicsCategory::Ground | PhysicsCategory::Climbable | PhysicsCategory::Object);
  _beginContactMask = PhysicsCategory::Ground;
  _endContactMask = PhysicsCategory::Any;  // a ground may have changed its category by the time we part
}

void PlayerPhysics::lazyInit() {
  PhysicsComponent::lazyInit();
  _config = sibling<PlayerConfig>();
  _state = sibling<PlayerState>();
  _sound = sibling<SoundComponent>();
  _animation = readySibling<PlayerAnimation>();
  if (getBody()) {
    setBodyType(b2_dynamicBody);
    setFixedRotation(true);
    setBullet(true);
    _capsule.addTo(*this);
    updatePhysicsTransform();
    setPlayerForm(PlayerForm::Small);
  }
  run(false);
}

void PlayerPhysics::onExit() {
  setMove(0);
  setClimb(0);
}

void PlayerPhysics::onDetach() {
  if (const RefPtr item = std::exchange(_heldItem, nullptr)) item->releaseCallback = nullptr;
  PhysicsComponent::onDetach();
}

void PlayerPhysics::destroyBody() {
  _grounds.clear();
  _touchedEnemies.clear();
  _followsSlope = false;
  _climbing = false;
  PhysicsComponent::destroyBody();
}

void PlayerPhysics::update(float dt) {
  _atLadder = false;
  if (!getBody() || checkFallingOutScreen()) return;
  if (!isActive() || !isEnabled()) {
    _followsSlope = false;
    return;
  }
  _atLadder = checkLadder();
  updateTouchedEnemies();
  updateMovement(dt);
  updateFacing();
  followBody();
  updateHoldItem();
}

bool PlayerPhysics::checkFallingOutScreen() {
  if (getPosition().y > kDeadlyDepth) return false;
  _state->playerDie();
  return true;
}

void PlayerPhysics::updateMovement(float dt) {
  // A climb is handled before the ground. His feet still touch the ground in the first tick of a climb, and the
  // ground's step would show him walking, not climbing, as he starts up. Back at the foot of the ladder, going down or
  // holding still, he lets go of it: else he would stay in the climb on the ground, in its pose and with no gravity.
  if (_climbing && isOnGround() && _climbDirection <= 0) leaveLadder();
  if (isSitting()) {
    updateSit(dt);
  } else if (_climbing) {
    updateClimbLadder();
  } else if (isOnGround()) {
    updateOnGround(dt);
  } else {
    if (_state->getState() != State::Rotate) updateClimbWall();
    if (!_wallStick) updateOnFly(dt);
  }
  followSlope(dt);
}

void PlayerPhysics::updateFacing() {
  if (const float speed = getVelocity().x; std::abs(speed) >= kTurningSpeed) setFaceDirection(speed > 0);
}

void PlayerPhysics::followBody() {
  _distance += std::abs(getPosition().x - getOwner()->getPosition().x);
  updateNodeTransform();
  if (_distance <= kReportedDistance) return;
  _distance -= kReportedDistance;
  reportTaskProgress(TaskTargetType::Distance);
}

void PlayerPhysics::setPlayerForm(PlayerForm form) {
  if (form == PlayerForm::Flower && _heldItem) addAction([this] { thrownItem(); });
  _animation->setPlayerForm(form);
  if (form == PlayerForm::Small) {
    setPlayerSize(_config->boxSmall);
  } else if (isOnGround() && !isSitting() && !checkGroundStandUp()) {
    // Growing under a low ceiling would wedge the body in the rock.
    sitdown();
    _sitRequest = false;
  } else {
    setPlayerSize(isSitting() ? _config->boxSit : _config->boxBig);
  }
}

void PlayerPhysics::setPlayerSize(Size size) {
  _size = size;
  getOwner()->setContentSize(size);
  changeBody([this](b2Body&) { _capsule.resize(_size); });
}

PlayerForm PlayerPhysics::getForm() const { return _animation->getForm(); }

bool PlayerPhysics::isInvincible() const { return _state && _state->isInvincible(); }

bool PlayerPhysics::isInvulnerable() const { return _state && _state->isInvulnerable(); }

bool PlayerPhysics::isSitting() const { return _state && _state->isSitting(); }

Vec2 PlayerPhysics::facing(Vec2 vector) const { return {getFaceDirection() ? vector.x : -vector.x, vector.y}; }

Rect PlayerPhysics::areaAhead(const Rect& area) const {
  return Rect::around(getPosition() + facing(area.center()), area.size());
}
