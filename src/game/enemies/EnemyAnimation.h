#pragma once

#include <string>
#include <vector>

#include "game/components/SpineComponent.h"

class ConfigComponent;
class PhysicsComponent;

/// Shows an enemy as its "spine" or else its "image", and keeps its steps in time with its speed.
class EnemyAnimation : public SpineComponent {
 public:
  /// Names one more animation that is a way of walking.
  void addAnimationMove(std::string name) { _moveAnimations.push_back(std::move(name)); }
  void setTwoColorTint(bool on);

  void update(float dt) override;

 protected:
  void lazyInit() override;
  virtual void initWithSpine(const std::string& name);
  virtual void initWithImage(const std::string& name);

  float _moveSpeedScale = 100;  ///< px/s at which walking plays as drawn
  PhysicsComponent* _physics = nullptr;
  ConfigComponent* _config = nullptr;
  std::vector<std::string> _moveAnimations{"move"};
};
