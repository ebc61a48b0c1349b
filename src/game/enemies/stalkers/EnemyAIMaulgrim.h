#pragma once

#include "game/enemies/PacingEnemy.h"

/// The badger smith: he paces and jumps, and throws a fan of mallets at a steady rate.
class EnemyAIMaulgrim : public PacingEnemy {
 public:
  void onAttack() override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;

 private:
  void attack();

  Vec2 _bulletVelocity;  // when facing right
  int _attackCount = 1;
  float _attackInterval = 0;
  float _attackTimer = 0;
};
