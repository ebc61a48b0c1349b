#pragma once

#include "game/enemies/EnemyShot.h"

/// Grokkar's breath. It flies straight, head first.
class GrokkarFireballPhysics : public EnemyShot {
 protected:
  void lazyInit() override;
};
