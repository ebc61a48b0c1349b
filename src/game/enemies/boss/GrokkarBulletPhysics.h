#pragma once

#include "game/enemies/EnemyBullet.h"
#include "game/enemies/boss/Launchable.h"

/// A projectile of Grokkar's. Unless its kind says otherwise it flies straight, through grounds, and breaks on the
/// hero. Nothing the hero does can harm it.
class GrokkarBulletPhysics : public EnemyBullet, public Launchable {
 public:
  GrokkarBulletPhysics() { setMaskBits(PhysicsCategory::Player | PhysicsCategory::Ground); }

  bool hit(const HitInfo&) override { return false; }

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

  virtual void hitPlayer(b2Fixture* hero, b2Contact* contact);
  /// The first touch of each ground.
  virtual void hitGround(b2Fixture* /*ground*/, b2Contact*) {}

  /// Enters State::Move, with that animation looping.
  void fly(std::string animation);
  void setDeathAnimation(std::string animation);
  /// Spins it the way it flies, in radians a second.
  void roll(float rate);
  /// Holds it with its tip along its path.
  void pointAhead();
  /// Ends it: harmless from now on, and upright for its last animation.
  void shatter();
};
