#pragma once

#include "game/enemies/walkers/EnemyAITurtle.h"

/// Flies level between "Left" and "Right" until a stomp takes its rotor; from then on it is a turtle.
class EnemyAIFlyTurtle : public EnemyAITurtle {
 public:
  void setVelocity(Vec2 velocity) override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPlayerJumpOnHeader(Node* hero) override;

 private:
  bool isFlying() const { return _state && _state->getState() == State::Fly; }
  void patrol();

  float _leftBound = 0;
  float _rightBound = 0;
};
