#pragma once

#include "game/enemies/EnemyShot.h"

/// A mallet, tumbling along an arc.
class MaulgrimBulletPhysics : public EnemyShot {
 public:
  MaulgrimBulletPhysics() { _shape = Shape::Box; }

 protected:
  void lazyInit() override;
  void updateEnemy(float) override { setFaceDirection(getVelocity().x > 0); }
};
