#include "game/objects/grounds/SpringPhysics.h"

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/SpringAnimation.h"
#include "game/player/PlayerPhysics.h"

namespace {
constexpr float kPlateHeight = 5;
constexpr float kMass = 2000;  // kg: nobody shoves it while it falls
constexpr float kTreadNormalY = 0.8f;
constexpr float kFloorNormalY = -0.9f;
constexpr float kRisingSpeed = 1;       // px/s
constexpr float kLateJumpShare = 0.9f;  // of the launch speed: whoever leaves slower has jumped since the launch

const auto kSpring = registerObject<SpringPhysics, SpringAnimation>(ObjectType::Spring);

void launch(PhysicsComponent& rider, float speed) {
  const Vec2 velocity{rider.getVelocity().x, speed};
  if (auto* hero = dynamic_cast<PlayerPhysics*>(&rider)) {
    // As a jump of his own, which lets go of ladder, wall and slope.
    hero->jumpWithVelocity(velocity);
  } else {
    rider.setVelocity(velocity);
  }
}
}  // namespace

void SpringPhysics::lazyInit() {
  initGround();
  setFixedRotation(true);
  setMass(kMass);
  _releaseSpeed = _configComponent->getFloat("releaseSpeed", 0);
  _jumpSpeedMultiply = _configComponent->getFloat("jumpSpeedMultiply", 0);
  _width = _configComponent->getFloat("tileWidth", 0);
  _view = readySibling<SpringAnimation>();
  _currentTop = _restTop = _view->getBodyBox().maxY();
  placeAt(_configComponent->getPosition() + Vec2{_configComponent->getSize().width / 2, 0});
  if (_restTop <= kPlateHeight) return;  // no skeleton, no spring

  const float baseHeight = _restTop - kPlateHeight;
  _plateFixture = addBoxShape(_width, kPlateHeight, {0, _restTop - kPlateHeight / 2});
  _baseFixture = addBoxShape(_width, baseHeight, {0, baseHeight / 2});
  makePortable();
}

void SpringPhysics::makePortable() {
  auto* item = addComponent<ItemHoldComponent>();
  item->canHoldCallback = [this] { return isIdle(); };
  item->onHoldCallback = [this] {
    setBodyType(b2_dynamicBody);
    setActive(false);
  };
  item->onThrownCallback = [this](Vec2) {
    setActive(true);
    getOwner()->setVisible(true);
  };
}

bool SpringPhysics::isIdle() const { return _view->getState() == SpringAnimation::Phase::Idle; }

void SpringPhysics::updatePhysicsTransform() {
  PhysicsComponent::setBodyTransform(getOwner()->getPosition() + getPlateOffset(), -getOwner()->getRotation());
}

void SpringPhysics::updateNodeTransform() {
  if (getBody()) getOwner()->setPosition(getPosition() - getPlateOffset());
}

void SpringPhysics::update(float) {
  if (!getBody()) return;
  if (isLoose()) {
    updateNodeTransform();
  } else if (!isIdle() || _currentTop != _restTop) {
    updateBodyBox();
  }
}

void SpringPhysics::updateBodyBox() {
  const float before = std::exchange(_currentTop, isIdle() ? _restTop : _view->getBodyBox().maxY());
  const float baseHeight = _currentTop - kPlateHeight;
  *static_cast<b2PolygonShape*>(_baseFixture->GetShape()) =
      makeBox({_width, baseHeight}, {0, _restTop - kPlateHeight - baseHeight / 2});
  updatePhysicsTransform();
  for (b2Body* body : std::vector(_riders)) {
    if (PhysicsComponent* rider = of(body)) carry({rider}, {0, _currentTop - before});
  }
}

void SpringPhysics::onBeginContact(b2Fixture* other, b2Contact*) {
  if (isHero(other)) _heroContactEnabled = of(other)->isEnabled();
}

// Judged at every step and not only at the first touch, which may have been on the side.
void SpringPhysics::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (isHero(other) && !_heroContactEnabled) return contact->SetEnabled(false);
  const float normalY = getContactManifoldVector(contact).y;
  if (isLoose()) {
    if (isGround(other) && normalY < kFloorNormalY) addAction([this] { settle(); });
  } else if (getContactMe(contact) == _plateFixture && normalY >= kTreadNormalY && (isHero(other) || isEnemy(other))) {
    takeRider(other->GetBody());
  }
}

// A landing presses it once: whoever stays on the plate afterwards stands on it at rest until they leave it.
void SpringPhysics::takeRider(b2Body* body) {
  const PhysicsComponent* rider = of(body);
  // One rising off the plate, by a jump of his own or by its launch, neither rides nor presses it.
  if (!rider || rider->getVelocity().y > kRisingSpeed || std::ranges::count(_riders, body) > 0) return;
  _riders.push_back(body);
  _view->active();
}

void SpringPhysics::settle() {
  setVelocity({});
  setBodyType(b2_staticBody);
  updateNodeTransform();
}

void SpringPhysics::onEndContact(b2Fixture* other, b2Contact*) {
  PhysicsComponent* rider = std::erase(_riders, other->GetBody()) > 0 ? of(other) : nullptr;
  if (!rider || isIdle()) return;
  const float speed = rider->getVelocity().y;
  const bool launched =
      _view->getState() == SpringAnimation::Phase::Released && speed >= _releaseSpeed * kLateJumpShare;
  if (speed > kRisingSpeed && !launched) rider->setVelocityY(speed * _jumpSpeedMultiply);
}

void SpringPhysics::finishedRelease() {
  for (PhysicsComponent* body : findOnTop(kTreadNormalY)) {
    const float speed = body->getVelocity().y;
    const bool jumping = speed > kRisingSpeed;
    if (jumping) std::erase(_riders, body->getBody());
    launch(*body, jumping ? speed * _jumpSpeedMultiply : _releaseSpeed);
  }
}
