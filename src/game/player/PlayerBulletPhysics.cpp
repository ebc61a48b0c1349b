/*
 * Flies, bounces and bursts the hero's thrown weapon. The constructor copies what it needs from
 * the config, and lazyInit() builds the body and its picture. Since onPreSolve() disables the
 * contacts, Box2D never pushes the weapon back; onBeginContact() decides instead whether it
 * bounces, bursts or is disabled. Each update restores the horizontal speed and removes the weapon
 * once it leaves the screen.
 */
#include "game/player/PlayerBulletPhysics.h"

#include "engine/nodes/Sprite.h"
#include "game/components/Hittable.h"
#include "game/components/SpineComponent.h"
#include "game/physics/PhysicsUnits.h"
#include "game/physics/Seams.h"
#include "game/player/PlayerConfig.h"

namespace {
constexpr float kFloorNormalY = -0.9f;
constexpr float kFlush = 1;  // px
constexpr HitInfo kHit{1, HitType::PlayerBullet};

float topOf(const b2Fixture* fixture) { return toPixels(fixture->GetAABB(0).upperBound).y; }
}  // namespace

PlayerBulletPhysics::PlayerBulletPhysics(const PlayerConfig& config, Vec2 velocity)
    : _image(config.weaponImage),
      _box(config.weaponBox),
      _radius(config.weaponRadius),
      _velocity(velocity),
      _bounceSpeed(config.weaponJumpSpeed),
      _rotate(config.weaponRotate),
      _characterId(config.characterId + 1) {
  setCategoryBits(PhysicsCategory::PlayerBullet);
  setMaskBits(PhysicsCategory::Enemy | PhysicsCategory::Ground);
}

void PlayerBulletPhysics::lazyInit() {
  PhysicsComponent::lazyInit();
  setBodyType(b2_dynamicBody);
  setBullet(true);
  if (_radius > 0) {
    addCircleShape(_radius);
  } else {
    addBoxShape(_box.width, _box.height);
  }
  updatePhysicsTransform();
  setVelocity(_velocity);
  // Positive angles turn anticlockwise, so the negative sign rolls a weapon thrown right
  // clockwise.
  setAngularVelocity(engine::toRadians(_velocity.x > 0 ? -_rotate : _rotate));
  addView();
}

void PlayerBulletPhysics::addView() {
  if (!_image.empty()) {
    getOwner()->createChild<engine::Sprite>(_image)->setFlippedX(_velocity.x < 0);
  } else if (SpineNode* skeleton = newSkeleton()) {
    skeleton->setAnimation(SpineComponent::kBodyTrack, "weapon", true);
    getOwner()->addChild(skeleton);
  }
}

SpineNode* PlayerBulletPhysics::newSkeleton() const {
  SpineNode* skeleton = SpineComponent::newAnim("character_weapon");
  if (skeleton) skeleton->setSkin(format("character_weapon%d", _characterId));
  return skeleton;
}

void PlayerBulletPhysics::update(float) {
  setVelocityX(_velocity.x);
  updateNodeTransform();
  if (!checkOwnerInScreen()) getOwner()->removeFromParent();
}

void PlayerBulletPhysics::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (isGround(other)) return hitGround(other, contact);
  // A target that is not Hittable, or that refuses the hit, gives no burst: the weapon is
  // disabled.
  if (auto* enemy = of<Hittable>(other); enemy && enemy->hit(kHit)) {
    burst(contact);
  } else {
    setEnabled(false);
  }
}

void PlayerBulletPhysics::hitGround(b2Fixture* ground, b2Contact* contact) {
  // Without contact points there is no normal to tell a floor from a wall.
  if (contact->GetManifold()->pointCount == 0) return;
  // The weapon dips into a floor as it bounces, where the side of the next floor is no wall.
  if (getVelocity().y > 0 && topOf(ground) < _floorLevel + kFlush) return;
  // This may rewrite the contact's normal, so it must come before the normal is read below.
  smoothSeam(contact);
  // A floor's vector points almost straight down, within about 26 degrees; any other ground bursts
  // the weapon.
  if (getContactManifoldVector(contact).y >= kFloorNormalY) return burst(contact);
  _floorLevel = topOf(ground);
  setVelocityY(_bounceSpeed);
}

void PlayerBulletPhysics::burst(b2Contact* contact) {
  // The effect is hung on the owner's parent, so it must be made before the owner is removed.
  newHitEffect(contact);
  getOwner()->removeFromParent();
}

void PlayerBulletPhysics::newHitEffect(b2Contact* contact) {
  Node* parent = getOwner()->getParent();
  SpineNode* effect = parent && contact->GetManifold()->pointCount > 0 ? newSkeleton() : nullptr;
  if (!effect) return;
  effect->setPosition(getGlobalContactPoint(contact));
  parent->addChild(effect, getOwner()->getZOrder());
  effect->playOnceAndRemove("explode");
}
