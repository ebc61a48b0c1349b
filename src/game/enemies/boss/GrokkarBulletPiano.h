#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A piano that bursts on the first ground it meets, and sprays its keys back the way it came.
class GrokkarBulletPiano : public GrokkarBulletPhysics {
 protected:
  void lazyInit() override;
  void hitGround(b2Fixture* ground, b2Contact* contact) override;

 private:
  void scatterPieces(Vec2 from);
};
