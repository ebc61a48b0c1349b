#pragma once

#include "game/enemies/stalkers/LeapingEnemy.h"

/// The sailfin: it leaps once, and is gone when it has fallen back out of the world.
class EnemyAIFlyingFish : public LeapingEnemy {
 public:
  // No ground or enemy stops its leap, but the hero's seeds must still reach it.
  EnemyAIFlyingFish() { setMaskBits(PhysicsCategory::Player | PhysicsCategory::PlayerBullet); }

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  bool removeOutScreen() override;

 private:
  bool _launched = false;
};
