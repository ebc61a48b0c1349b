#pragma once

#include <vector>

#include "game/objects/PhysicsGround.h"

class SpringAnimation;

/// A spring board that launches what lands on it, and that the hero can carry. Its node stays on the floor while its
/// body goes down and up with the plate.
class SpringPhysics : public PhysicsGround {
 public:
  /// Launches whatever is on top.
  void finishedRelease();

  void update(float dt) override;
  void updatePhysicsTransform() override;
  void updateNodeTransform() override;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onEndContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

 private:
  void makePortable();
  /// Carried, or falling after it was put down.
  bool isLoose() const { return getBody()->GetType() == b2_dynamicBody; }
  bool isIdle() const;
  Vec2 getPlateOffset() const { return {0, _currentTop - _restTop}; }
  void updateBodyBox();
  void takeRider(b2Body* body);
  void settle();

  SpringAnimation* _view = nullptr;
  float _width = 0;
  float _currentTop = 0;  // px from the node up to the plate's face
  float _restTop = 0;
  float _releaseSpeed = 0;  // px/s
  float _jumpSpeedMultiply = 0;
  b2Fixture* _baseFixture = nullptr;
  b2Fixture* _plateFixture = nullptr;
  std::vector<b2Body*> _riders;
  bool _heroContactEnabled = true;
};
