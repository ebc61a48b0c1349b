/*
 * Gives a ground its body and shape, hides it while off screen, and moves along whatever rests on
 * it. initGround() comes first: it fetches the config that the shape is chosen from and places the
 * node from which the screen stretch is measured. After that, update() tests the stretch, while
 * setBodyTransform() collects the riders, moves the ground and shifts the riders by the same
 * distance.
 */
#include "game/objects/PhysicsGround.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/ScreenSpan.h"
#include "game/physics/PhysicsCategory.h"

namespace {
constexpr float kRestingSpeed = 1;  // px/s, up or down
constexpr float kScreenMargin = 2;  // px by which a picture may overhang each end
constexpr float kScreenInset = 2;   // px of each end that may show while the ground counts as off screen

const auto kGround = registerObject<PhysicsGround>(ObjectType::Ground);
}  // namespace

PhysicsGround::PhysicsGround() {
  using namespace PhysicsCategory;
  setCategoryBits(Ground);
  setMaskBits(Player | Enemy | Ground | Object | PlayerBullet);
}

void PhysicsGround::initGround() {
  PhysicsComponent::lazyInit();
  _configComponent = sibling<ConfigComponent>();
  _soundComponent = sibling<SoundComponent>();
  placeAt(_configComponent->getPositionCenter());
}

void PhysicsGround::placeAt(Vec2 position) {
  // The node is placed first, because the body then takes its transform from it.
  getOwner()->setPosition(position);
  updatePhysicsTransform();
}

void PhysicsGround::setScreenWidth(float width) {
  // Measured once from the present position: at x 500, a width of 100 gives 448 to 552. A ground
  // that moves afterwards needs a new stretch.
  _screenLeft = getOwner()->getPosition().x - width / 2 - kScreenMargin;
  _screenRight = getOwner()->getPosition().x + width / 2 + kScreenMargin;
}

void PhysicsGround::lazyInit() {
  initGround();
  _climbable = _configComponent->getBool("canClimb", true);

  // A configured size wins, then a polygon, then the rectangle from the map. Both sides must be
  // above 0: a size of 64 by 0 is passed over.
  if (const Size size = _configComponent->getDefaultSize(); size.width > 0 && size.height > 0) {
    initWithSize(size);
  } else if (const std::vector<Vec2> polygon = _configComponent->getPolygon(); polygon.empty()) {
    initWithSize(_configComponent->getSizeTileMap());
  } else {
    initWithPolygon(polygon);
  }
}

void PhysicsGround::initWithSize(Size size) {
  // At x 500, a width of 100 gives a reach of 48 and a stretch from 452 to 548. A width of 4 or
  // less gives an empty stretch, and the ground is then never switched off.
  const float reach = size.width / 2 - kScreenInset;
  _screenLeft = getOwner()->getPosition().x - reach;
  _screenRight = getOwner()->getPosition().x + reach;
  addBoxShape(size.width, size.height);
}

// Sets no screen stretch, so a polygon ground stays enabled unless a subclass sets one.
void PhysicsGround::initWithPolygon(const std::vector<Vec2>& vertices) {
  if (b2Fixture* fixture = addPolygonShape(vertices)) fixture->SetFriction(1);
}

void PhysicsGround::update(float) { updateInScreen(_screenLeft, _screenRight); }

void PhysicsGround::updateInScreen(float left, float right) {
  if (left >= right) return;
  setEnabled(isSpanOnScreen(*getOwner(), left, right));
  getOwner()->setVisible(isEnabled());
}

void PhysicsGround::setBodyTransform(Vec2 position, float angle) {
  // Taken before the move, after which the difference would be lost.
  const Vec2 delta = position - getPosition();
  // Found first, and each once: a rider may touch us with several fixtures, and moving can start and end contacts.
  const auto riders = findRiders();
  PhysicsComponent::setBodyTransform(position, angle);
  carry(riders, delta);
}

void PhysicsGround::carry(const std::vector<RefPtr<PhysicsComponent>>& riders, Vec2 offset) {
  for (PhysicsComponent* rider : riders) {
    // The call is virtual, so a rider that is itself a ground carries its own riders in turn. The
    // rider's angle is reset to 0.
    rider->setBodyTransform(rider->getPosition() + offset, 0);
    rider->updateNodeTransform();
  }
}

std::vector<RefPtr<PhysicsComponent>> PhysicsGround::findOnTop(float minNormalY, const b2Fixture* fixture) const {
  std::vector<RefPtr<PhysicsComponent>> bodies;
  for (b2ContactEdge* edge = getBody() ? getBody()->GetContactList() : nullptr; edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    if (fixture && getContactMe(contact) != fixture) continue;
    // With the default limit of 0.99, a normal leaning 5 degrees (y about 0.996) passes and one
    // leaning 10 degrees (about 0.985) does not. Disabled contacts hold nothing up and are
    // skipped.
    if (!contact->IsEnabled() || getContactManifoldVector(contact).y < minNormalY) continue;
    if (const RefPtr body = of(edge->other); body && std::ranges::count(bodies, body) == 0) bodies.push_back(body);
  }
  return bodies;
}

std::vector<RefPtr<PhysicsComponent>> PhysicsGround::findRiders(float minNormalY) const {
  auto riders = findOnTop(minNormalY);
  // The limit itself is excluded: a body at -0.5 px/s rests, one at 1 or -1 px/s does not.
  std::erase_if(riders, [](const auto& body) { return std::abs(body->getVelocity().y) >= kRestingSpeed; });
  return riders;
}
