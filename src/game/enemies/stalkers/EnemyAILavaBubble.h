#pragma once

#include "game/enemies/stalkers/LeapingEnemy.h"

/// The molten newt: it leaps again and again from one height. Any touch burns, and nothing harms it.
class EnemyAILavaBubble : public LeapingEnemy {
 public:
  bool hit(const HitInfo&) override { return true; }

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPlayerJumpOnHeader(Node* hero) override { onHitPlayer(hero); }
  bool removeOutScreen() override { return false; }

 private:
  void settle();

  float _interval = 0;
  float _countdown = 0;
  float _startY = 0;
};
