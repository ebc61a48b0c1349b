#pragma once

#include "game/enemies/EnemyAIMumpet.h"
#include "game/enemies/boss/Launchable.h"

/// A thrown snake that walks on from where it lands. Nothing kills it, and it cannot be stomped.
class GrokkarBulletSnake : public EnemyAIMumpet, public Launchable {
 public:
  bool hit(const HitInfo&) override { return true; }

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPlayerJumpOnHeader(Node* hero) override { onHitPlayer(hero); }
};
