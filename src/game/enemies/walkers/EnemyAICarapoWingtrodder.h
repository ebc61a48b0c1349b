#pragma once

#include "game/enemies/walkers/EnemyAICarapoTrodder.h"

/// Hops along until a stomp takes its wings; from then on it is a trodder.
class EnemyAICarapoWingtrodder : public EnemyAICarapoTrodder {
 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPlayerJumpOnHeader(Node* hero) override;
  /// Plays it once, unless it is playing.
  virtual void setFlyAnimation(std::string_view name);

 private:
  void updateHop();

  float _jumpSpeed = 0;
  bool _hopsRight = true;
};
