#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A weightless ball that rebounds from grounds until it has touched as many as its "live" says.
class GrokkarBulletBall : public GrokkarBulletPhysics {
 public:
  GrokkarBulletBall() { _shape = Shape::Circle; }

 protected:
  void lazyInit() override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
  void hitGround(b2Fixture* ground, b2Contact* contact) override;

 private:
  int _touchesLeft = 0;
};
