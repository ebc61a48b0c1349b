#pragma once

#include "game/components/Hittable.h"
#include "game/enemies/EnemyAnimation.h"
#include "game/enemies/EnemyPhysics.h"
#include "game/enemies/EnemySound.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyType.h"

/// What every enemy does: it sleeps until it first shows on screen, hurts the hero from the side, dies of a stomp or
/// any other hit, and goes when it falls out of the world. A kind overrides what it does otherwise.
class EnemyAI : public EnemyPhysics, public Hittable {
 public:
  void update(float dt) override;

  bool hit(const HitInfo& info) override;
  void die(int kind) override;
  void onHitByGround() override { die(kKnockedAway); }
  virtual bool isDead() const { return _state && _state->isDead(); }

  /// The moment of its "attack" animation that is marked "hit".
  virtual void onAttack() {}
  /// Posts "enemy_die" if `notifyDeath` is set, and clears it.
  virtual void sendDeadEvent();

  /// Only the boss has more than one.
  virtual int getHitPoints() const { return 1; }
  EnemyType getType() const { return _type; }
  /// The hero, or null.
  static Node* getTarget();
  /// Adds a new enemy or projectile beside this one, at a point of the map. Null for an unknown kind.
  Node* spawn(EnemyType type, Vec2 position) const;

  /// Set by the stage on the enemies that it counts.
  bool notifyDeath = false;

 protected:
  void lazyInit() override;
  void onHitPlayer(Node* hero) override;
  void onPlayerJumpOnHeader(Node* hero) override;

  /// The kind's behaviour, every tick while it is awake.
  virtual void updateEnemy(float /*dt*/) {}
  /// It has just woken.
  virtual void onInScreen();
  /// It is below the world. True when it has gone.
  virtual bool removeOutScreen();
  virtual void enemyDieQuestEvent();
  /// Bounces the hero off its head.
  virtual void playerJump(Node* hero);
  /// For a kind that cannot be stomped: a spinning hero bounces off, and any other is hurt.
  void bounceOnlySpin(Node* hero);

  virtual void updateFaceToFace();
  /// The ground that is just beside it, or null.
  virtual b2Fixture* hitWall(bool right);
  virtual b2Fixture* hitWallMoveFace() { return hitWall(getFaceDirection()); }
  /// On the side towards which it last moved.
  virtual b2Fixture* hitWallMoveDirection();
  /// Whether there is ground just ahead of its front foot.
  virtual bool checkGroundMoving();

  /// 1 when facing right, -1 when facing left.
  float getFaceSign() const { return getFaceDirection() ? 1 : -1; }
  /// Whether a box in the node's space shows in the window.
  bool isInWindow(const Rect& box) const;

  EnemyAnimation* _animation = nullptr;
  EnemyState* _state = nullptr;
  EnemySound* _sound = nullptr;
  int _score = 0;
  float _lastMoveDirection = 0;
  EnemyType _type = EnemyType::None;

 private:
  bool isSeen() const;
  bool hasFallenOut() const;
};
