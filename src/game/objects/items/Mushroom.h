#pragma once

#include "game/objects/ObjectComponent.h"

class ObjectAnimation;
class PlayerState;

/// Base of the power-ups. One rises out of its box, untouchable meanwhile, and is then collected by a touch.
/// Its origin is at its feet, and its maker places it.
class Mushroom : public ObjectComponent {
 public:
  /// Before the first update, this skips the rising.
  virtual void setReady() { _pickupState = PickupState::Ready; }

  void update(float dt) override;

 protected:
  /// The hero's state, ready for use; null for no node, or one that is not a hero.
  static PlayerState* stateOf(Node* hero);

  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

  /// Moves a pickup that is ready.
  virtual void updateObject(float /*dt*/) {}
  /// What the pickup does for the hero. The score has been given, and the pickup is removed afterwards.
  virtual void onHitPlayer(b2Fixture* heroFixture) = 0;
  /// The ground just ahead, or just to one side, at half height.
  virtual b2Fixture* hitWallMoveFace() { return hitWall(getFaceDirection()); }
  virtual b2Fixture* hitWall(bool right);

 private:
  enum class PickupState { NotStarted, Emerging, Ready, Collected };

  void addShapes();
  void emerge();
  void finishEmerging();
  void reportCollection() const;

  ObjectAnimation* _objectAnimation = nullptr;
  PickupState _pickupState = PickupState::NotStarted;
  Size _size;
};
