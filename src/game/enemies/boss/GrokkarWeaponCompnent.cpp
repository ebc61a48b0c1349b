/*
 * Gives the weapons their common throw: a launch point mirrored to the side the boss faces, and a
 * velocity chosen by Aim.
 */
#include "game/enemies/boss/GrokkarWeaponCompnent.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/Launchable.h"

void GrokkarWeaponCompnent::lazyInit() {
  _config = sibling<ConfigComponent>();
  _boss = sibling<EnemyAI>();
  _bulletSpeed = _config->getFloat("bulletSpeed", 0);
  _bulletVelocity = _config->getPoint("bulletVelocity");
}

void GrokkarWeaponCompnent::throwOne(EnemyType type, Aim aim, Vec2 offset) const {
  const Vec2 from = getLaunchPoint(offset);
  launch(*_boss, type, from, getLaunchVelocity(aim, from));
}

Vec2 GrokkarWeaponCompnent::getLaunchVelocity(Aim aim, Vec2 from) const {
  // This velocity already points at the hero, so it must not be mirrored like the other two.
  if (aim == Aim::AtHero) return aimAtHero(from, _bulletSpeed);
  return asFacing(aim == Aim::Straight ? Vec2{_bulletSpeed, 0} : _bulletVelocity);
}
