#pragma once

#include "game/objects/items/RoamingPickup.h"

/// The firefly star: it bounds along and makes the hero invincible for a while.
class StarPhysics : public RoamingPickup {
 public:
  /// For active(): as long as a star from a box lasts.
  static constexpr float kConfiguredTime = -1;

  /// Makes a hero invincible; does nothing to any other node, or to none.
  static void active(Node* hero, float seconds);

 protected:
  void lazyInit() override;
  void updateObject(float dt) override;
  void onHitPlayer(b2Fixture* heroFixture) override;
  virtual bool isOnGround() const;

 private:
  float _liveTime = 0;     // s
  float _jumpSpeed = 0;    // px/s
  bool _bouncing = false;  // not until it has dropped off its box
};
