#pragma once

#include "game/objects/items/Mushroom.h"

/// A power-up that falls, rests on grounds and travels along them at "moveSpeed", to the left if that is negative.
class RoamingPickup : public Mushroom {
 public:
  RoamingPickup();

 protected:
  void lazyInit() override;
  void turnAtWall();
  void moveForward();

 private:
  float _moveSpeed = 0;  // px/s, never negative
};
