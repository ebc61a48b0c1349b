#pragma once

#include "game/enemies/EnemyAI.h"

/// Walks at one speed, turns back at walls and steps off ledges. The base of every walker.
class EnemyAIMumpet : public EnemyAI {
 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  /// One step of walking, in px/s.
  virtual void updateMove(float speed);

  float _moveSpeed = 0;
};
