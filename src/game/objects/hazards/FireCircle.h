#pragma once

#include "game/objects/ObjectComponent.h"

/// A fire bar: a row of fire balls that turns about its first, at "rotateSpeed" degrees a second counter-clockwise. Its
/// map object is the square round the circle that it sweeps.
class FireCircle : public ObjectComponent {
 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

 private:
  void addBalls(int count, Size ball);
};
