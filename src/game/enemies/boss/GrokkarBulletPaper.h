#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A flake that sinks at a steady rate, swinging from side to side.
class GrokkarBulletPaper : public GrokkarBulletPhysics {
 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;

 private:
  float _speed = 0;  // px/s, to the right
  float _left = 0;
  float _right = 0;
};
