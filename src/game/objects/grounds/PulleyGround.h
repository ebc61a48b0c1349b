#pragma once

#include "game/objects/PhysicsGround.h"

class PulleyGroundRope;

/// One of two platforms on one rope: the one that bears the hero sinks, and the other rises as far as the top of the
/// map object. The main platform hangs on the object's left edge, and makes its partner on the right.
class PulleyGround : public PhysicsGround {
 public:
  PulleyGround();

  /// Sinks by as much of that as the other platform can rise.
  void moveDown(float distance);
  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onDetach() override;
  void onEndContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  void addPartner();
  void moveUp(float distance);

  float _topLimit = 0;
  float _speed = 0;  // px/s
  PulleyGroundRope* _ropeView = nullptr;
  b2Fixture* _rider = nullptr;
  PulleyGround* _partner = nullptr;
  bool _isPartner = false;
};
