#pragma once

#include <box2d/b2_world_callbacks.h>

#include <functional>

#include "game/core/Prelude.h"

class GamePhysicsWorld;

/// An area probe. It finds fixtures by their bounding boxes, which Box2D pads by about 3 px.
class GetObjectByRect : public b2QueryCallback {
 public:
  /// In pixels.
  void query(const GamePhysicsWorld* world, const Rect& rect);
  bool ReportFixture(b2Fixture* fixture) override { return callback && callback(fixture); }

  /// Answers whether the query goes on.
  std::function<bool(b2Fixture*)> callback;
};
