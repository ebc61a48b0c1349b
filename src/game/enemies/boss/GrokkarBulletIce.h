#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// An icicle that hangs from the ceiling until its turn comes to fall.
class GrokkarBulletIce : public GrokkarBulletPhysics {
 public:
  GrokkarBulletIce() { _shape = Shape::Polygon; }

  /// Its turn, from 1.
  void setIndex(int index) { _index = index; }

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  bool removeOutScreen() override;

 private:
  int _index = 0;
  float _fallTimer = 0;
};
