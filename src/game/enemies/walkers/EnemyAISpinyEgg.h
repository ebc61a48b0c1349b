#pragma once

#include "game/enemies/walkers/EnemyAISpiny.h"

/// Falls as a ball, and opens into a spiny where it lands.
class EnemyAISpinyEgg : public EnemyAISpiny {
 public:
  /// Set by a thrower before the first update: the egg does not wait to be seen.
  bool thrown = false;

 protected:
  void lazyInit() override;
  void initPhysicsBody() override;
  void updateEnemy(float dt) override;

 private:
  void hatch();

  bool _hatched = false;
};
