#pragma once

#include "game/objects/ObjectComponent.h"

class BrickGround;

/// A switch that works once: when the hero lands on it, every brick is a coin for "transformTime". A brick whose coin
/// is collected does not come back.
class TransformButton : public ObjectComponent {
 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  void tranform();
  void tranform(BrickGround& bricks);
  void addCoin(BrickGround& bricks, b2Fixture* tile, Vec2 worldPosition);

  float _transformTime = 0;
};
