#pragma once

#include "game/components/PhysicsComponent.h"

class ConfigComponent;
class SoundComponent;

/// The body of a level object that is not a ground: a pickup, a hazard or a trigger. It meets only the hero.
class ObjectComponent : public PhysicsComponent {
 public:
  ObjectComponent();

  void update(float dt) override;

 protected:
  void lazyInit() override;
  /// Hides the object and takes its body out of the world while that stretch is off screen. An empty one does nothing.
  virtual void updateInScreen(float left, float right);

  float _screenLeft = 0;
  float _screenRight = 0;
  float _gravityScale = 1;
  SoundComponent* _soundComponent = nullptr;
  ConfigComponent* _configComponent = nullptr;
};
