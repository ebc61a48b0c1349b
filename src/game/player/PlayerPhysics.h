#pragma once

#include <vector>

#include "game/components/ItemHoldComponent.h"
#include "game/components/PhysicsComponent.h"
#include "game/player/PlayerCapsule.h"
#include "game/player/PlayerForm.h"

class PlayerAnimation;
class PlayerConfig;
class PlayerState;
class SoundComponent;

/// The hero's body and all its movement. It keeps a horizontal speed by rules of its own and writes it into the body;
/// the vertical speed is left to gravity but for jumps, slopes, ladders and walls. Disabled, it leaves the body to
/// others.
class PlayerPhysics : public PhysicsComponent {
 public:
  PlayerPhysics();

  /// -1 left, 0 neither, 1 right.
  void setMove(int direction) { _move = direction; }
  /// 1 up, 0 neither, -1 down. Away from a ladder, down crouches and the others stand up.
  void setClimb(int direction);
  /// A run can only start on the ground, standing.
  void run(bool on);
  bool isRun() const;

  /// From the ground, a ladder or a wall, or from anywhere when forced. False if there was nothing to jump from.
  bool jump(bool force);
  void spinJump();
  void spinJumpForce();
  /// The bounce off something stomped.
  void jumpOnEnemy();
  void jumpWithVelocity(Vec2 velocity);

  void sitdown();
  void standup();
  /// Picks up the item in reach, or throws the one held.
  void holdItem();
  void thrownItem();
  /// The item in reach, or null.
  ItemHoldComponent* getHoldItem() const;
  /// Throws the weapon.
  void attack();
  void setPlayerForm(PlayerForm form);

  bool isOnGround() const { return !_grounds.empty() || _followsSlope; }
  /// On plain ground only, which will still be there after a respawn.
  bool isOnStaticGround() const;
  bool canClimbLadder() const { return !_heldItem && _atLadder; }
  bool isInvincible() const;
  bool isInvulnerable() const;
  bool isSitting() const;

  void update(float dt) override;
  void destroyBody() override;

 protected:
  void lazyInit() override;
  void onExit() override;
  void onDetach() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onEndContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  // The body and the tick: PlayerPhysics.cpp
  void setPlayerSize(Size size);
  bool checkFallingOutScreen();
  void updateMovement(float dt);
  void updateFacing();
  void followBody();
  PlayerForm getForm() const;
  /// An offset, velocity or area given for a hero that faces right, as it is for this one now.
  Vec2 facing(Vec2 vector) const;
  Rect areaAhead(const Rect& area) const;

  // Ground, air and jumps: PlayerPhysicsMovement.cpp
  void updateOnGround(float dt);
  void updateOnFly(float dt);
  void updateStateInAir();
  void followSlope(float dt);
  void accelerate(float acceleration, float maxSpeed, float dt);
  void brake(float dt);
  void updateSpeed();
  void leap(Vec2 velocity);

  // Grounds and enemies: PlayerPhysicsContacts.cpp
  void handleContactGround(b2Contact* contact);
  void handleEndContactGround(b2Contact* contact);
  void land();
  void updateTouchedEnemies();
  bool isNearGround() const;

  // Ladders, walls and crouching: PlayerPhysicsStances.cpp
  bool checkLadder() const;
  void updateClimbLadder();
  void leaveLadder();
  void updateClimbWall();
  bool canClimbWall() const;
  bool checkHitWall() const;
  void updateSit(float dt);
  bool checkGroundStandUp() const;

  // Carrying: PlayerPhysicsHands.cpp
  void updateHoldItem();

  const PlayerConfig* _config = nullptr;
  PlayerState* _state = nullptr;
  SoundComponent* _sound = nullptr;
  PlayerAnimation* _animation = nullptr;
  RefPtr<ItemHoldComponent> _heldItem;

  PlayerCapsule _capsule;
  Size _size;
  std::vector<b2Contact*> _grounds;      // those that bear the hero
  std::vector<b2Body*> _touchedEnemies;  // met while blinking
  bool _followsSlope = false;            // counts as standing, though a crest may part foot and ground for a tick
  bool _wallStick = false;               // lasts through the rise of a wall jump, which cannot be steered
  bool _atLadder = false;
  bool _climbing = false;
  bool _sitRequest = false;  // down is held
  int _climbDirection = 0;
  int _move = 0;
  float _speed = 0;  // px/s, to the right
  float _acceleration = 0;
  float _maxSpeed = 0;
  float _distance = 0;  // px travelled and not yet reported
};
