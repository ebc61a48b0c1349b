#pragma once

#include "game/objects/PhysicsGround.h"

/// A belt with round ends that shifts whatever rests on it, and leaves its velocity alone.
class ConveyorGround : public PhysicsGround {
 public:
  /// In px/s, to the right.
  float getMoveSpeed() const { return _beltSpeed; }
  void update(float dt) override;

 protected:
  void lazyInit() override;

 private:
  void updateConveyor(float dt);

  float _beltSpeed = 0;
};
