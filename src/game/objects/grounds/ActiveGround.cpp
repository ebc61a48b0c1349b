/*
 * Makes the ground a dynamic body, which the physics world moves and whose node follows in
 * update(). A contact that begins during a fall goes to onHitEnemy(), and isFallingOn() then lets
 * through only what lies underneath.
 */
#include "game/objects/grounds/ActiveGround.h"

#include "game/components/ConfigComponent.h"
#include "game/components/Hittable.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kMass = 1e7f;  // kg: nothing pushes it aside
}

void ActiveGround::lazyInit() {
  initGround();
  setBodyType(b2_dynamicBody);
  setFixedRotation(true);
  // A Box2D bullet gets continuous collision against other moving bodies too, so a fast fall does
  // not skip through them.
  setBullet(true);
  setMass(kMass);
  // Replaces the centre set by initGround() with the middle of the bottom edge: from x 100 with a
  // width of 64, the node stands at 132.
  placeAt(_configComponent->getPosition() + Vec2{_configComponent->getSize().width / 2, 0});
}

void ActiveGround::update(float dt) {
  PhysicsGround::update(dt);
  updateNodeTransform();
}

void ActiveGround::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (isGround(other)) contact->SetFriction(1);
}

void ActiveGround::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (getVelocity().y < 0 && (isEnemy(other) || isHero(other))) onHitEnemy(other, contact);
}

void ActiveGround::onHitEnemy(b2Fixture* other, b2Contact* contact) {
  if (auto* enemy = of<Hittable>(other); enemy && isFallingOn(contact)) enemy->die(Hittable::kStomped);
}

void ActiveGround::onHitPlayer(b2Fixture* other, b2Contact* contact) {
  if (auto* hero = siblingOf<PlayerState>(other); hero && isFallingOn(contact)) hero->playerDie();
}

bool ActiveGround::isFallingOn(b2Contact* contact) const {
  // The normal points up for things on top of the ground, so a negative y means that the other
  // body is below.
  return getVelocity().y < 0 && getContactManifoldVector(contact).y < 0;
}
