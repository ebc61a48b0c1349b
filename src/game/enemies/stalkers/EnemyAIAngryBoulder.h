#pragma once

#include "game/enemies/EnemyAI.h"

/// A stone head that hangs in the air, drops when the hero comes near, smashes what it lands on and rises again.
class EnemyAIAngryBoulder : public EnemyAI {
 public:
  EnemyAIAngryBoulder();

  bool hit(const HitInfo& info) override { return info.type == HitType::PlayerBullet || EnemyAI::hit(info); }

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPlayerJumpOnHeader(Node* hero) override { bounceOnlySpin(hero); }
  void updateEnemy(float dt) override;

 private:
  void watchHero();
  void setWary(bool wary);
  void rest();
  void rise(float dt);
  bool isFalling() const { return _state->getState() == State::Fall; }

  Vec2 _home;
  float _riseSpeed = 0;
  float _waitTime = 0;
  float _waitTimer = 0;
  bool _landed = false;
  bool _wary = false;
};
