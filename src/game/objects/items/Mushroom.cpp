/*
 * Runs a pickup through its states: it emerges while inactive, becomes ready once "grow"
 * completes, and then moves until the hero touches it or it drops out of the stage. Collecting it
 * reports the task, gives the score, calls the subclass for the effect and removes the node.
 * Subclasses supply that effect and, if they move, the motion of each ready update.
 */
#include "game/objects/items/Mushroom.h"

#include "game/components/ConfigComponent.h"
#include "game/data/TaskTargetType.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectType.h"
#include "game/physics/Seams.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kLostY = -60;    // px; below this it has fallen out of the stage
constexpr float kWallProbe = 5;  // px
}  // namespace

PlayerState* Mushroom::stateOf(Node* hero) {
  auto* state = hero ? hero->getComponent<PlayerState>() : nullptr;
  if (state) state->initComponent();
  return state;
}

void Mushroom::lazyInit() {
  ObjectComponent::lazyInit();
  _objectAnimation = readySibling<ObjectAnimation>();
  _size = _configComponent->getTileSize();
  addShapes();
  updatePhysicsTransform();
  emerge();
}

void Mushroom::addShapes() {
  const auto [width, height] = _size;
  if (width > height) {
    addBoxShape(width, height, {0, height / 2});
    return;
  }
  // A round foot, which does not catch on the joints of the ground, under a slightly narrower top.
  const float radius = width / 2;
  // For a size of 40 by 60 the circle has radius 20, and the box is 39 wide and 40 high with its
  // centre at 40, so it spans the heights from 20 to 60.
  const float top = height - radius;
  addCircleShape(radius, {0, radius});
  if (top > 0) addBoxShape(width - 1, top, {0, height - top / 2});
}

void Mushroom::emerge() {
  // An early setReady(), a missing animation or one that cannot play "grow" leads straight to the
  // idle, active pickup.
  if (_pickupState == PickupState::NotStarted && _objectAnimation &&
      _objectAnimation->setAnimation("grow", false, {}, [this] { finishEmerging(); })) {
    _pickupState = PickupState::Emerging;
    setActive(false);
  } else {
    finishEmerging();
  }
}

void Mushroom::finishEmerging() {
  setReady();
  if (_objectAnimation) _objectAnimation->setAnimation("idle", true);
  setActive(true);
}

void Mushroom::update(float dt) {
  ObjectComponent::update(dt);
  if (_pickupState != PickupState::Ready) return;
  if (getOwner()->getPosition().y < kLostY) {
    getOwner()->removeFromParent();
  } else {
    updateObject(dt);
  }
}

void Mushroom::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (_pickupState != PickupState::Ready || !isHero(other)) return;
  reportCollection();
  contact->SetEnabled(false);
  // Set before the rewards are given: the circle and the box can each begin a contact with the
  // hero, and the second must find the pickup no longer ready.
  _pickupState = PickupState::Collected;
  awardScore();
  onHitPlayer(other);
  getOwner()->removeFromParent();
}

void Mushroom::reportCollection() const {
  switch (static_cast<ObjectType>(_configComponent->getType())) {
    case ObjectType::MushroomTransform:
      return reportTaskProgress(TaskTargetType::CollectMushroom);
    case ObjectType::Flower:
      return reportTaskProgress(TaskTargetType::CollectFlower);
    case ObjectType::Star:
      return reportTaskProgress(TaskTargetType::CollectStar);
    default:
      return;
  }
}

void Mushroom::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (isHero(other)) {
    contact->SetEnabled(false);
  } else {
    smoothSeam(contact);
  }
}

b2Fixture* Mushroom::hitWall(bool right) {
  const float side = right ? 1 : -1;
  const Vec2 from = getOwner()->getPosition() + Vec2{side * _size.width / 2, _size.height / 2};
  // A pickup 40 wide and 40 high, standing at (100, 0) and looking right, casts from (120, 20) to
  // (125, 20).
  return rayCastObject(from, from + Vec2{side * kWallProbe, 0}, PhysicsCategory::Ground);
}
