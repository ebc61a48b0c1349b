#include "game/enemies/boss/GrokkarBulletPaper.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
const auto kPaper = registerGrokkarBullet<GrokkarBulletPaper>(EnemyType::GrokkarPaper);
}

void GrokkarBulletPaper::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("paper");
  setVelocity({0, -std::abs(_config->getFloat("fallSpeed", 0))});
  const float swing = _config->getFloat("MoveDistance", 0);
  _left = getOwner()->getPosition().x - swing / 2;
  _right = _left + swing;
  _speed = _config->getFloat("MoveSpeed", 0);
}

void GrokkarBulletPaper::updateEnemy(float) {
  const float x = getOwner()->getPosition().x;
  if (_speed > 0 ? x >= _right : x <= _left) _speed = -_speed;
  setVelocityX(_speed);
}
