#pragma once

#include "game/enemies/stalkers/PlantEnemy.h"

/// Stays out of its stump, turns to the hero and spits at him.
class EnemyAISnapvineShooter : public PlantEnemy {
 public:
  void onAttack() override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;

 private:
  float _attackTime = 0;
  float _attackTimer = 0;
  float _bulletSpeed = 0;
};
