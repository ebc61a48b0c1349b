#include "game/enemies/boss/GrokkarBulletBag.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
const auto kBag = registerGrokkarBullet<GrokkarBulletBag>(EnemyType::GrokkarBag);
}

void GrokkarBulletBag::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  _drop = Countdown(_config->getFloat("attackTime", 0));
  fly("bag");
}

void GrokkarBulletBag::updateEnemy(float dt) {
  if (!isDead() && _drop.tick(dt)) onAttack();
}

void GrokkarBulletBag::onAttack() { spawn(EnemyType::GrokkarPaper, getOwner()->getPosition()); }
