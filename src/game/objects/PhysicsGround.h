#pragma once

#include <vector>

#include "game/components/PhysicsComponent.h"
#include "game/components/Terrain.h"

class ConfigComponent;
class SoundComponent;

/// The body of anything that can be stood on. A plain one is an unseen box or polygon: the tile layers draw it.
class PhysicsGround : public PhysicsComponent, public Terrain {
 public:
  PhysicsGround();

  void destroyGround(b2Fixture* /*fixture*/, HitType) override {}
  bool canClimb() const override { return _climbable; }

  /// Also carries along whatever rests on top. Not while the world steps.
  void setBodyTransform(Vec2 position, float angle) override;

  void update(float dt) override;

 protected:
  void lazyInit() override;
  virtual void initWithSize(Size size);
  virtual void initWithPolygon(const std::vector<Vec2>& vertices);
  /// Disables and hides the ground while that stretch is off screen; its body stays. An empty stretch does nothing.
  virtual void updateInScreen(float left, float right);

  SoundComponent* _soundComponent = nullptr;
  ConfigComponent* _configComponent = nullptr;
  bool _climbable = false;
  float _screenLeft = 0;
  float _screenRight = 0;

 private:
  std::vector<RefPtr<PhysicsComponent>> findRiders() const;
};
