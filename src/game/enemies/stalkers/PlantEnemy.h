#pragma once

#include "game/enemies/EnemyAI.h"

/// A pitcher plant rooted in its stump. Nothing moves it, and its teeth make it a poor thing to land on.
class PlantEnemy : public EnemyAI {
 public:
  PlantEnemy() { _shape = Shape::Box; }

 protected:
  void lazyInit() override;
  void onPlayerJumpOnHeader(Node* hero) override { bounceOnlySpin(hero); }
};
