#pragma once

#include "game/enemies/PacingEnemy.h"
#include "game/enemies/boss/Countdown.h"

class GrokkarWeaponCompnent;

/// The boss. He throws his weapon as he paces and jumps, and stops to breathe fire. A stomp costs him two hit points,
/// stuns him and makes him unsafe to stomp for a while; the hero's weapon and a shell cost him one at any time.
class EnemyAIGrokkar : public PacingEnemy {
 public:
  bool hit(const HitInfo& info) override;
  void die(int kind) override;
  using PacingEnemy::onAttack;
  /// Throws his weapon from his hand. `offset` leads from his feet to the hand when he faces right.
  void onAttack(Vec2 offset);

  int getHitPoints() const override { return _hitPoints; }
  bool isInvincible() const { return _invincible; }

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void onPlayerJumpOnHeader(Node* hero) override;
  void updateHandState() override;

 private:
  void initWeapon();
  void initSounds();
  void updateStun(float dt);
  void attack();
  void shoot();
  void onShoot();
  /// False when that was the end of him.
  bool survives(int damage);
  void setInvincible(bool invincible, float seconds = 0);
  void playEffectOnce(int track, std::string_view animation);

  GrokkarWeaponCompnent* _weapon = nullptr;
  Countdown _attackTimer;
  Countdown _shootTimer;
  float _fireballSpeed = 0;
  float _stunTime = 0;
  float _stunTimer = 0;
  float _invincibleTime = 0;
  float _invincibleTimer = 0;
  int _hitPoints = 1;
  bool _invincible = false;
};
