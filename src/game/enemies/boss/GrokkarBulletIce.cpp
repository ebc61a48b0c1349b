#include "game/enemies/boss/GrokkarBulletIce.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
constexpr float kGoneBelow = -20;  // px, in the window

const auto kIce = registerGrokkarBullet<GrokkarBulletIce>(EnemyType::GrokkarIce);
}  // namespace

void GrokkarBulletIce::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  _fallTimer = _config->getFloat("IdleTime", 0) * static_cast<float>(_index);
  fly("ice");
  setDeathAnimation("ice_explode");
  setFixedRotation(true);
}

void GrokkarBulletIce::updateEnemy(float dt) {
  if (_fallTimer <= 0) return;
  _fallTimer -= dt;
  if (_fallTimer <= 0) setGravityScale(1);
}

bool GrokkarBulletIce::removeOutScreen() {
  return getOwner()->getNodeToWorld().apply(_localBounds).maxY() < kGoneBelow;
}
