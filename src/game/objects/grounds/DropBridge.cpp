/*
 * Has two phases, told apart by _standing. A hero who treads on the bridge from above starts a
 * timer in dropGround(); when it runs out, dropGround2() turns the ground into a falling body.
 * From then on update() only follows that body and removes the node once it is far enough down.
 */
#include "game/objects/grounds/DropBridge.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/DropBridgeAnimation.h"

namespace {
constexpr float kTreadNormalY = 0.9f;
constexpr Vec2 kFallVelocity{0, -50};  // px/s, at first

const auto kDropBridge = registerObject<DropBridge, DropBridgeAnimation>(ObjectType::DropBridge);
}  // namespace

void DropBridge::lazyInit() {
  initGround();
  _liveTime = _configComponent->getFloat("liveTime", 0);
  initWithSize(_configComponent->getSizeTileMap());
}

void DropBridge::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (_standing && isHero(other) && getContactManifoldVector(contact).y > kTreadNormalY) dropGround();
}

void DropBridge::dropGround() {
  // The timer also takes the change out of the contact callback, during which Box2D does not allow
  // a body's type to be changed.
  getOwner()->scheduleOnce("drop", _liveTime, [this] { dropGround2(); });
}

void DropBridge::dropGround2() {
  _standing = false;
  // An empty mask lets the bridge fall through everything, the hero included.
  setMaskBits(0);
  setBodyType(b2_dynamicBody);
  setVelocity(kFallVelocity);
}

void DropBridge::update(float dt) {
  if (_standing) return PhysicsGround::update(dt);
  updateNodeTransform();
  Node* node = getOwner();
  // The width serves as the margin: a node 96 wide goes once its y is below -96. Removal comes
  // last, as it may destroy this component too.
  if (node->getPosition().y < -node->getContentSize().width) node->removeFromParent();
}
