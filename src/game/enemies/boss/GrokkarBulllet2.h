#pragma once

#include "game/enemies/boss/Launchable.h"
#include "game/enemies/walkers/EnemyAIRattloBeetle.h"

/// A beetle thrown in its shell. It slides on from where it lands, and is then a beetle like any other.
class GrokkarBulllet2 : public EnemyAIRattloBeetle, public Launchable {
 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
};
