/*
 * Flies one quill as a sensor, with a skin named after its number, so setType() has to be called
 * before lazyInit() runs.
 */
#include "game/enemies/boss/GrokkarWeaponPen.h"

#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
const auto kPen = registerGrokkarBullet<GrokkarWeaponPen>(EnemyType::GrokkarPen);
}

void GrokkarWeaponPen::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  sibling<GrokkarBulletAnimation>()->setSkin(format("boss_weapon3_%d", _number));
  fly("stone");
  setDeathAnimation("explode");
  setBodySensor(true);
  pointAhead();
}
