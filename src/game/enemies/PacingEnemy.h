#pragma once

#include <vector>

#include "game/enemies/EnemyAI.h"

/// Paces between two bounds with its face to the hero, and now and then jumps: up through a ground, down through the
/// one it stands on, or on the spot. Its hands have an animation track of their own.
class PacingEnemy : public EnemyAI {
 public:
  PacingEnemy();

  bool isOnGround() const { return !_standingGrounds.empty(); }
  void die(int kind) override;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onEndContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;
  void handleContactGround(b2Fixture* ground, b2Contact* contact) override;
  void handleEndContactGround(b2Fixture* ground) { std::erase(_standingGrounds, ground); }

  /// One tick of walking, jumping or flight.
  void updatePacing(float dt);
  /// The hands follow the state.
  void setState(State state);
  virtual void updateHandState();
  /// Swings the hands once, over whatever the body is doing.
  void playHandAttack(SpineComponent::EventCallback onEvent);

  bool _attacking = false;

 private:
  enum class JumpMode { Normal, Up, Down };

  void move();
  void jump();
  bool jumpUp();
  bool jumpDown();
  void jumpNormal() { takeOff(JumpMode::Normal, _jumpNormalSpeed); }
  void takeOff(JumpMode mode, float speed);
  /// The nearest ground on a ray from the node that is not level with one it stands on, or null.
  b2Fixture* testGround(Vec2 delta, Vec2 startOffset) const;
  bool passesThrough(b2Fixture* ground) const;

  float _leftBound = 0;
  float _rightBound = 0;
  float _walkDirection = 1;
  float _moveSpeed = 0;
  float _jumpInterval = 0;
  float _jumpTimer = 0;
  float _jumpUpReach = 0;
  float _jumpDownReach = 0;
  float _jumpUpSpeed = 0;
  float _jumpDownSpeed = 0;
  float _jumpNormalSpeed = 0;
  float _jumpStartY = 0;
  JumpMode _jumpMode = JumpMode::Normal;
  std::vector<b2Fixture*> _standingGrounds;
};
