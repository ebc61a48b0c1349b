#pragma once

#include "game/core/Prelude.h"

class b2Fixture;
class PhysicsComponent;

/// The hero's shape: a round head and a round foot joined by a slightly narrower box, standing on the body's origin.
/// It changes size in place, so its contacts last.
class PlayerCapsule {
 public:
  void addTo(PhysicsComponent& physics);
  /// Not during a step.
  void resize(Size size);

  b2Fixture* getFoot() const { return _foot; }
  bool isMiddle(const b2Fixture* fixture) const { return fixture == _middle; }

 private:
  b2Fixture* _head = nullptr;
  b2Fixture* _foot = nullptr;
  b2Fixture* _middle = nullptr;
};
