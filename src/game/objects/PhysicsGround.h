#pragma once

#include <vector>

#include "game/components/PhysicsComponent.h"
#include "game/components/Terrain.h"

class ConfigComponent;
class SoundComponent;

/// The body of anything that can be stood on. A plain one is an unseen box or polygon: the tile layers draw it.
class PhysicsGround : public PhysicsComponent, public Terrain {
 public:
  /// A contact normal at least this upright means that something stands squarely on the ground.
  static constexpr float kRestingNormalY = 0.99f;

  PhysicsGround();

  void destroyGround(b2Fixture* /*fixture*/, HitType) override {}
  bool canClimb() const override { return _climbable; }

  /// Also carries along whatever rests on top. Not while the world steps.
  void setBodyTransform(Vec2 position, float angle) override;

  void update(float dt) override;

 protected:
  void lazyInit() override;
  /// How every ground starts: a static body without shapes, in the middle of the map object.
  void initGround();
  /// Puts node and body there, and carries nothing along.
  void placeAt(Vec2 position);
  /// The ground is on screen while any of this width round its node is.
  void setScreenWidth(float width);
  /// The bodies that touch the ground from above, each once; given one of its fixtures, those that touch that.
  std::vector<RefPtr<PhysicsComponent>> findOnTop(float minNormalY = kRestingNormalY,
                                                  const b2Fixture* fixture = nullptr) const;
  /// Those of them that neither rise nor fall.
  std::vector<RefPtr<PhysicsComponent>> findRiders(float minNormalY = kRestingNormalY) const;
  static void carry(const std::vector<RefPtr<PhysicsComponent>>& riders, Vec2 offset);
  virtual void initWithSize(Size size);
  virtual void initWithPolygon(const std::vector<Vec2>& vertices);
  /// Disables and hides the ground while that stretch is off screen; its body stays. An empty stretch does nothing.
  virtual void updateInScreen(float left, float right);

  SoundComponent* _soundComponent = nullptr;
  ConfigComponent* _configComponent = nullptr;
  bool _climbable = false;
  float _screenLeft = 0;
  float _screenRight = 0;
};
