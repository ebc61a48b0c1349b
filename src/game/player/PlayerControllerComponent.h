#pragma once

#include "game/components/BaseComponent.h"
#include "game/core/ControlEvent.h"

class PlayerAnimation;
class PlayerPhysics;
class PlayerState;

/// The one way by which the player's input reaches the hero. Disabled, it ignores everything.
class PlayerControllerComponent : public BaseComponent, public EventHandler {
 public:
  static constexpr std::string_view kName = "PlayerControllerComponent";

  PlayerControllerComponent();
  ~PlayerControllerComponent() override { stopListening(); }

  void handleEvent(pel::Event* event) override;

 protected:
  void lazyInit() override;
  void onDetach() override { stopListening(); }

 private:
  void stopListening();
  void doAction();

  PlayerPhysics* _physics = nullptr;
  PlayerState* _state = nullptr;
  PlayerAnimation* _animation = nullptr;  // it knows the form
};
