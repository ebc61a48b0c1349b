#pragma once

#include "game/objects/PhysicsGround.h"
#include "game/objects/grounds/MovingGroundRope.h"
#include "game/objects/grounds/PlatformPath.h"

/// A platform that travels its "path" at "MoveSpeed", while any of the path is on screen. With "sleep" it waits for the
/// hero, and again after each cycle that ends without him. With a "count" it makes more of itself along the path.
class MovingGround : public PhysicsGround {
 public:
  bool canClimb() const override { return false; }
  void update(float dt) override;

 protected:
  void lazyInit() override;

 private:
  void initView();
  void initScreenSpan();
  void initRope();
  void addCopies(float initTime);
  void updateMoving(float dt);
  /// Whether the hero stands on it.
  bool checkGroundActive() const;

  PlatformPath _path;
  RefPtr<MovingGroundRope> _rope;
  float _speed = 0;      // px/s
  float _start = 0;      // px along the path to where each cycle begins
  float _travelled = 0;  // px in this cycle
  bool _sleep = false;
  bool _moving = true;
};
