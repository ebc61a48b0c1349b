#pragma once

#include "game/objects/ObjectComponent.h"

class EndPointAnimation;
class PlayerPhysics;
class SpineNode;

/// The goal: a pole, and a keep a little further on. From the moment the hero touches the pole it takes the hero over,
/// down to the ground and in at the door, between "endpoint_start" and "endpoint_finished".
class EndPoint : public ObjectComponent {
 public:
  EndPoint();
  ~EndPoint() override;

  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

  virtual void updateFlag(float dt);
  virtual void updateFalling(float dt);
  virtual void updateMoving(float dt);
  virtual void updateMoveToCastle(float dt);

 private:
  enum class Phase { Waiting, Sliding, Falling, Walking, Entering, Done };

  void initCastle();
  SpineNode* addCastleHalf(const char* animation, int zOrder);
  void takeOverHero();
  /// Moves the hero's node to its body, facing the keep, and gives its x.
  float followHero();

  RefPtr<PlayerPhysics> _hero;
  EndPointAnimation* _pole = nullptr;
  Phase _phase = Phase::Waiting;
  float _flagBottomY = 0;
  float _slideSpeed = 0;  // px/s
  float _walkSpeed = 0;   // px/s
  float _castleX = 0;     // where the hero stops
  float _castleOpenX = 0;
  SpineNode* _backCastle = nullptr;  // the hero walks in between the two halves
  SpineNode* _frontCastle = nullptr;
};
