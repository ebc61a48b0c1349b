#pragma once

#include "game/enemies/walkers/EnemyAICarapoTrodder.h"

/// A trodder that turns back at ledges.
class EnemyAITurtle : public EnemyAICarapoTrodder {
 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
};
