#pragma once

#include "game/objects/PhysicsGround.h"

/// A one-way ground: the hero passes through it from below and from the sides. For all else it is solid.
class Cloud : public PhysicsGround {
 public:
  Cloud();

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onEndContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  float _topY = 0;  // px: feet this high are on top
  bool _solid = false;
  bool _decided = false;  // until some part of the hero leaves the cloud
};
