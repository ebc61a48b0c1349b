#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A disk that drops to the floor and skims along it until it meets a wall.
class GrokkarWeaponDisk : public GrokkarBulletPhysics {
 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
};
