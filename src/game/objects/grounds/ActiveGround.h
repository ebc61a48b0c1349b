#pragma once

#include "game/objects/PhysicsGround.h"

/// A very heavy ground that falls, and crushes the enemies it lands on. It stands on the bottom of its map object, and
/// a subclass gives it its shape.
class ActiveGround : public PhysicsGround {
 public:
  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

  /// The falling ground has met an enemy or the hero. It spares the hero, unless an override calls onHitPlayer().
  virtual void onHitEnemy(b2Fixture* other, b2Contact* contact);
  virtual void onHitPlayer(b2Fixture* other, b2Contact* contact);

 private:
  bool isFallingOn(b2Contact* contact) const;
};
