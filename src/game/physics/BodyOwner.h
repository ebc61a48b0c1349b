#pragma once

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>

class GamePhysicsWorld;

/// What the world knows of whoever has a body in it. Each handler is given the other body's fixture.
class BodyOwner {
 public:
  /// Null for a body that nobody owns, or that is about to be destroyed.
  static BodyOwner* of(b2Body* body) {
    return reinterpret_cast<BodyOwner*>(body->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
  }
  static void assign(b2Body* body, BodyOwner* owner) {
    body->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(owner);
  }

  virtual ~BodyOwner() = default;

  virtual void handlerBeginContact(b2Fixture* other, b2Contact* contact) = 0;
  virtual void handlerEndContact(b2Fixture* other, b2Contact* contact) = 0;
  virtual void handlerPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) = 0;
  virtual void handlerPostSolve(b2Fixture* other, b2Contact* contact, const b2ContactImpulse* impulse) = 0;
  /// A world that ends passes null; the body has then gone with it.
  virtual void setPhysicsWorld(GamePhysicsWorld* world) = 0;
};
