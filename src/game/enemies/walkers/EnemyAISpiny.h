#pragma once

#include "game/enemies/EnemyAIMumpet.h"

/// A walker that hurts whoever lands on it, except out of a spin jump.
class EnemyAISpiny : public EnemyAIMumpet {
 protected:
  void lazyInit() override;
  void onPlayerJumpOnHeader(Node* hero) override;
};
