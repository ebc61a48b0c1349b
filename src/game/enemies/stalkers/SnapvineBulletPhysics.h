#pragma once

#include "game/enemies/EnemyShot.h"

/// What the Shooter spits: it flies straight, through walls.
class SnapvineBulletPhysics : public EnemyShot {
 public:
  SnapvineBulletPhysics() { _shape = Shape::Circle; }

 protected:
  void lazyInit() override;
};
