#pragma once

#include "game/enemies/boss/Countdown.h"
#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// An urchin that settles where it lands and shoots spikes upwards. Only a spin jump bounces off it.
class GrokkarBulletSpikeBall : public GrokkarBulletPhysics {
 public:
  GrokkarBulletSpikeBall() { _shape = Shape::Circle; }

  void onAttack() override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
  void hitPlayer(b2Fixture* hero, b2Contact* contact) override;
  void hitGround(b2Fixture* ground, b2Contact* contact) override;

 private:
  float _spikeSpeed = 0;
  Countdown _shot;
};
