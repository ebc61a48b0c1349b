#pragma once

#include "game/enemies/EnemyAI.h"

/// The owl in the thundercloud: it keeps its height, follows the hero and drops burrs on him.
class EnemyAINimbolo : public EnemyAI {
 public:
  void onAttack() override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;

 private:
  void updateFollowTarget(float distance);
  void updateAttack(float dt, float distance);
  void updateSpeed(float speed) { setVelocity({getFaceSign() * speed, 0}); }

  float _speed = 0;
  float _attackInterval = 0;
  float _attackTimer = 0;
};

/// A cloud takes no steps, so none of its animations follows its speed.
class EnemyAnimationNimbolo : public EnemyAnimation {
 public:
  EnemyAnimationNimbolo() { _moveAnimations.clear(); }
};
