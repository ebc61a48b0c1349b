/*
 * Flies straight with its tip along its path and leaves everything else to GrokkarBulletPhysics.
 */
#include "game/enemies/boss/GrokkarBulletSpike.h"

#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
const auto kSpike = registerGrokkarBullet<GrokkarBulletSpike>(EnemyType::GrokkarSpike);
}

void GrokkarBulletSpike::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("spike");
  pointAhead();
}
