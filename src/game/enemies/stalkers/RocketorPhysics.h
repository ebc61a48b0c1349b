#pragma once

#include "game/enemies/EnemyBullet.h"

/// The paper firework: it flies level through everything. A stomp brings it down; any other touch sets it off.
class RocketorPhysics : public EnemyBullet {
 public:
  RocketorPhysics();

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture*, b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }
  void updateEnemy(float) override { setVelocity({getFaceSign() * _moveSpeed, 0}); }

 private:
  float _moveSpeed = 0;
};
