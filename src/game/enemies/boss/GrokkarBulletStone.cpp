/*
 * Flies a tumbling stone whose body is a sensor, so that its contacts are reported but never push
 * anything.
 */
#include "game/enemies/boss/GrokkarBulletStone.h"

#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
constexpr float kSpin = 4;  // radians a second

const auto kStone = registerGrokkarBullet<GrokkarBulletStone>(EnemyType::GrokkarStone);
}  // namespace

void GrokkarBulletStone::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("stone");
  setDeathAnimation("explode");
  setBodySensor(true);
  roll(kSpin);
}
