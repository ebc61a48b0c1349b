#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A spike shot by an urchin.
class GrokkarBulletSpike : public GrokkarBulletPhysics {
 protected:
  void lazyInit() override;
};
