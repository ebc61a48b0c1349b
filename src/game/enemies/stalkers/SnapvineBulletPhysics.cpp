/*
 * Switches gravity off for a launched shot, so that it keeps to its line.
 */
#include "game/enemies/stalkers/SnapvineBulletPhysics.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kSpit = registerEnemy<SnapvineBulletPhysics>(EnemyType::SnapvineBullet);
}

void SnapvineBulletPhysics::lazyInit() {
  EnemyShot::lazyInit();
  setGravityScale(0);
}
