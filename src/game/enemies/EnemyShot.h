#pragma once

#include "game/enemies/EnemyBullet.h"

/// A projectile that is launched once, touches nothing but the hero, and is spent on him.
class EnemyShot : public EnemyBullet {
 public:
  EnemyShot() { setMaskBits(PhysicsCategory::Player); }

  /// The velocity it starts with, in px/s; to be given before its first update.
  void setMove(Vec2 velocity) { _launchVelocity = velocity; }
  /// Adds a shot of that kind to the map that `shooter` is on.
  static void launch(EnemyType type, const Node& shooter, Vec2 position, Vec2 velocity);

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

  Vec2 _launchVelocity;
};
