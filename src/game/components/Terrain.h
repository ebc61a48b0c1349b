#pragma once

#include "game/components/HitInfo.h"

class b2Fixture;

/// A ground as the hero and the enemies see it: `PhysicsComponent::of<Terrain>(fixture)`.
class Terrain {
 public:
  virtual ~Terrain() = default;

  /// A hit on one of its fixtures.
  virtual void destroyGround(b2Fixture* fixture, HitType hit) = 0;
  /// Whether the hero can slide down its sides and jump off them.
  virtual bool canClimb() const = 0;
};
