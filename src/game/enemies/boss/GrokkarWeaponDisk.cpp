/*
 * Drops a disk that cannot rotate under gravity and shatters it at a wall.
 */
#include "game/enemies/boss/GrokkarWeaponDisk.h"

#include "game/enemies/boss/GrokkarBulletAnimation.h"
#include "game/physics/Seams.h"

namespace {
const auto kDisk = registerGrokkarBullet<GrokkarWeaponDisk>(EnemyType::GrokkarDisk);
}

void GrokkarWeaponDisk::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("disk");
  setDeathAnimation("disk_explode");
  setFixedRotation(true);
  setGravityScale(1);
}

void GrokkarWeaponDisk::updateEnemy(float) {
  // The isDead() check keeps a disk that is already breaking from shattering again.
  if (!isDead() && hitWallMoveDirection()) shatter();
}

void GrokkarWeaponDisk::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  // The hero is touched but never blocks the disk.
  if (!isGround(other)) return contact->SetEnabled(false);
  smoothSeam(contact);
}
