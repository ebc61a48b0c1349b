#pragma once

#include "game/objects/PhysicsGround.h"

/// A bridge that falls in one piece, "liveTime" after the hero first steps on it, and never comes back.
class DropBridge : public PhysicsGround {
 public:
  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

 private:
  /// Starts the countdown, unless it is running.
  void dropGround();
  /// The bridge falls.
  void dropGround2();

  float _liveTime = 0;
  bool _standing = true;
};
