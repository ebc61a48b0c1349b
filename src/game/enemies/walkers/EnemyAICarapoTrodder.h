#pragma once

#include "game/enemies/walkers/HoldableEnemy.h"

/// A walker that a stomp turns into a shell, to be kicked or carried. The base of every kind with a shell.
///
/// Move (walking) -> Deactive (withdrawing) -> Idle (resting) -> Active (coming out) -> Move. A kick or a throw takes a
/// resting shell to Attack (sliding), and a stomp brings it back.
class EnemyAICarapoTrodder : public HoldableEnemy {
 public:
  virtual bool isAttack() const { return _state->getState() == State::Attack; }
  /// Withdraws, and comes out after resting that long; never, unless the time is positive.
  virtual void setToShell(float seconds);

  void onHold() override;
  void onThrown(Vec2 velocity) override;
  void die(int kind) override;

 protected:
  void lazyInit() override;
  void updateEnemy(float dt) override;
  void updateMove(float speed) override;
  void onHitPlayer(Node* hero) override;
  void onPlayerJumpOnHeader(Node* hero) override;
  void onHitEnemy(Node* other) override;
  bool removeOutScreen() override;

  /// Withdraws for its "IdleTime".
  void withdraw();
  /// For the winged kinds: it stops in the air and drops.
  void loseWings();

  float _idleTime = 0;
  float _wakeUpTimer = 0;
  float _slideSpeed = 0;
  float _slideDirection = 0;  ///< 1 or -1 once it has been kicked or thrown

 private:
  void updateRest(float dt);
  void updateLook();
  void clearHead();

  State _lastHeadState = State::None;
  bool _hasHead = false;
};
