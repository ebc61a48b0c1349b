#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// An icicle that hangs from the ceiling until its turn comes to fall.
class GrokkarBulletIce : public GrokkarBulletPhysics {
 public:
  GrokkarBulletIce() { _shape = Shape::Polygon; }

  /// A heading, which an icicle keeps and never follows: it hangs until its turn comes, and then drops.
  void setMove(Vec2 velocity) { _move = velocity; }
  /// Its turn, from 1.
  void setIndex(int index) { _index = index; }

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  bool removeOutScreen() override;

 private:
  Vec2 _move;  // px/s
  int _index = 0;
  float _fallTimer = 0;
};
