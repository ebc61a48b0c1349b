#pragma once

#include "game/components/HitInfo.h"

/// An enemy as the hero, its weapon and the grounds see it: `PhysicsComponent::of<Hittable>(fixture)`.
class Hittable {
 public:
  /// The kinds of death, which choose its sound and animation.
  static constexpr int kStomped = 1;
  static constexpr int kKnockedAway = 2;

  virtual ~Hittable() = default;

  /// Whether the hit was used up.
  virtual bool hit(const HitInfo& info) = 0;
  virtual void die(int kind) = 0;
  /// The tile it stands on was bumped from below.
  virtual void onHitByGround() = 0;
};
