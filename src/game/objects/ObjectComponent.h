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
  /// Puts the node `offset` from the bottom left of its map rectangle, and the body with it. An object that was made in
  /// code stays where its maker put it.
  void placeFromMap(Vec2 offset);
  /// Posts the configured "score", if there is one, to be shown floating above the hero.
  void awardScore() const;

  float _screenLeft = 0;
  float _screenRight = 0;
  float _gravityScale = 1;
  SoundComponent* _soundComponent = nullptr;
  ConfigComponent* _configComponent = nullptr;
};
