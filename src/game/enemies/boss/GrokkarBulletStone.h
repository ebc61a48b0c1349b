#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A stone that tumbles along a straight line.
class GrokkarBulletStone : public GrokkarBulletPhysics {
 protected:
  void lazyInit() override;
};
