#pragma once

#include "game/enemies/EnemyAI.h"

/// A projectile, centred on its node: awake from the start, passing through grounds, gone once it is off screen.
class EnemyBullet : public EnemyAI {
 public:
  EnemyBullet() { _bodyAnchor = {}; }

  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
  /// Only answers; the update removes the node.
  bool removeOutScreen() override { return !isInWindow(_localBounds); }

  Rect _localBounds{-30, -30, 60, 60};
};
