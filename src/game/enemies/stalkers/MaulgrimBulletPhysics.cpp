/*
 * Makes a launched shot roll along its flight, clockwise when it goes right.
 */
#include "game/enemies/stalkers/MaulgrimBulletPhysics.h"

#include "game/enemies/EnemyManager.h"

namespace {
constexpr float kTumble = 2;  // rad/s

const auto kMallet = registerEnemy<MaulgrimBulletPhysics>(EnemyType::MaulgrimBullet);
}  // namespace

void MaulgrimBulletPhysics::lazyInit() {
  EnemyShot::lazyInit();
  // Comes before the spin, since Box2D clears the angular velocity when this flag changes.
  setFixedRotation(false);
  setAngularVelocity(_launchVelocity.x > 0 ? -kTumble : kTumble);
}
