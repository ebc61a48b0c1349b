#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A key out of a burst piano.
class GrokkarBulletPianoPiece : public GrokkarBulletPhysics {
 public:
  /// Radians a second, counter-clockwise.
  void setInittAngularVelocity(float spin) { _spin = spin; }

 protected:
  void lazyInit() override;

 private:
  float _spin = 0;
};
