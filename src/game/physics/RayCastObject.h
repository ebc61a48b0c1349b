#pragma once

#include <box2d/b2_world_callbacks.h>

#include <functional>

#include "game/core/Prelude.h"

class GamePhysicsWorld;

/// A ray probe. By itself it records the first fixture reported whose category is in the mask, which need not be the
/// nearest.
class RayCastObject : public b2RayCastCallback {
 public:
  /// The recorded fixture, or null. This form takes metres.
  b2Fixture* RayCast(const GamePhysicsWorld* world, const b2Vec2& from, const b2Vec2& to);
  /// This form takes pixels.
  b2Fixture* RayCast(const GamePhysicsWorld* world, Vec2 from, Vec2 to);

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

  static constexpr float kIgnore = -1;
  static constexpr float kStop = 0;
  static constexpr float kGoOn = 1;

  /// When set, it decides instead: it sets `result` itself, and answers one of the above or a fraction to clip the ray.
  std::function<float(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction)> callback;
  int mask = 0;
  b2Fixture* result = nullptr;
};
