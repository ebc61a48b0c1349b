#pragma once

#include "game/objects/grounds/ActiveGround.h"

class EnemyAnimation;
class EnemySound;
class EnemyState;

/// The bamboo totem: a solid ground that fires rockets to the hero's side while it is on screen and at rest.
class TurtleCannonPhysics : public ActiveGround {
 public:
  void update(float dt) override;
  void attack();

 protected:
  void lazyInit() override;

 private:
  void addPillarPicture(float height);

  EnemyAnimation* _animation = nullptr;
  EnemyState* _state = nullptr;
  EnemySound* _sound = nullptr;
  float _attackPeriod = 0;
  float _shotTimer = 0;
  float _muzzleHeight = 0;
};
