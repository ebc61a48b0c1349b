#pragma once

#include "game/enemies/walkers/EnemyAICarapoTrodder.h"

/// A trodder in brass, on which the hero's weapon is wasted.
class EnemyAIRattloBeetle : public EnemyAICarapoTrodder {
 public:
  bool hit(const HitInfo& info) override;

 protected:
  void lazyInit() override;
};
