/*
 * Leaps once when triggered, then flies facing its horizontal velocity; _launched is never
 * cleared, so there is no second leap.
 */
#include "game/enemies/stalkers/EnemyAIFlyingFish.h"

#include "game/enemies/EnemyManager.h"

namespace {
constexpr float kSinkingSpeed = -10;  // px/s

const auto kFish = registerEnemy<EnemyAIFlyingFish>(EnemyType::FlyingFish);
}  // namespace

void EnemyAIFlyingFish::lazyInit() {
  LeapingEnemy::lazyInit();
  _sound->setSoundEffect("die", "enemy/Flying_die.mp3");
}

void EnemyAIFlyingFish::updateEnemy(float) {
  if (!_launched && isTriggered()) {
    leap();
    _launched = true;
  }
  if (!isActive()) return;
  setFaceDirection(getVelocity().x > 0);
  updateFlight();
}

bool EnemyAIFlyingFish::removeOutScreen() {
  // A fish above the screen that still rises, or has barely begun to sink, must not be removed.
  return _launched && getVelocity().y < kSinkingSpeed && EnemyAI::removeOutScreen();
}
