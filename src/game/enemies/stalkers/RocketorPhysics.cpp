/*
 * Flies as a kinematic body at a constant speed, and on touching the hero chooses between being
 * stomped and exploding.
 */
#include "game/enemies/stalkers/RocketorPhysics.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"

namespace {
constexpr Rect kBoundsWithTrail{-109, -30, 150, 60};
constexpr float kAboveNormalY = 0.5f;

const auto kRocketor = registerEnemy<RocketorPhysics>(EnemyType::Rocketor);
}  // namespace

RocketorPhysics::RocketorPhysics() {
  _shape = Shape::Box;
  _localBounds = kBoundsWithTrail;
  setMaskBits(PhysicsCategory::Player);
}

void RocketorPhysics::lazyInit() {
  EnemyBullet::lazyInit();
  _sound->setSoundEffect("die", "enemy/bullet_fall.mp3");
  // The sign is dropped, since the facing alone gives the direction.
  _moveSpeed = std::abs(_config->getFloat("MoveSpeed", 0));
  setBodyType(b2_kinematicBody);
  _state->setStateInfo(State::Active, {.animation = "explode", .next = State::Dead});
  _state->setState(State::Move);
}

void RocketorPhysics::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (!isHero(other)) return;
  const PhysicsComponent* hero = of(other);
  // A stomp needs both a contact vector that points clearly up and a falling hero. With (0.9, 0.4)
  // even a falling hero sets it off.
  if (getContactManifoldVector(contact).y > kAboveNormalY && hero->getVelocity().y < 0) {
    return onPlayerJumpOnHeader(hero->getOwner());
  }
  onHitPlayer(hero->getOwner());
  // Without a body, the explosion that still plays cannot touch him again.
  destroyBody();
  _state->setState(State::Active);
}
