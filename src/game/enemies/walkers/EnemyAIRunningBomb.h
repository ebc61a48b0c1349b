#pragma once

#include "game/enemies/walkers/HoldableEnemy.h"

/// A walker that a stomp or the hero's weapon lights. It then stands harmless, to be carried, until it blows up.
///
/// Move (walking) -> Idle (lit) -> Active (the blast) -> Dead.
class EnemyAIRunningBomb : public HoldableEnemy {
 public:
  bool hit(const HitInfo& info) override;
  void die(int kind) override;
  /// The blast: it hits the hero, the enemies and the grounds round the bomb's feet.
  void onAttack() override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onHitPlayer(Node* hero) override;
  void onPlayerJumpOnHeader(Node* hero) override;

 private:
  bool isWalking() const { return _state->getState() == State::Move; }
  void ignite();
  void explode();

  float _igniteTime = 0;
  Size _explodeSize;
};
