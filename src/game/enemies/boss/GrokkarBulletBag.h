#pragma once

#include "game/enemies/boss/Countdown.h"
#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A winged sack that flies level and spills flakes as it goes.
class GrokkarBulletBag : public GrokkarBulletPhysics {
 public:
  void onAttack() override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;

 private:
  Countdown _drop;
};
