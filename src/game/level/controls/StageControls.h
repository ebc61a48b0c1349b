#pragma once

#include "game/core/Prelude.h"

class BaseLayer;
class GameControllerDpad;
class PlayerState;

namespace engine {
class Button;
}

/// The two ways of steering, as the setting "control_type" chooses them.
enum class ControlType { Dpad, Stick };

/// Wires the controls of a stage's layout to the control events, and offers only those that the hero can use.
class StageControls {
 public:
  /// The names of the direction controls among the children of "controlNode".
  static constexpr const char* kDpadName = "navigatorDpad";
  static constexpr const char* kStickName = "navigatorStick";

  /// The layout must have been built into the stage.
  StageControls(const BaseLayer& stage, ControlType type);

  void update(const PlayerState& hero);
  /// The node that holds all the controls.
  Node* getNode() const { return _controlNode; }

 private:
  void addDirectionControl(ControlType type);

  Node* _controlNode;
  GameControllerDpad* _dpad = nullptr;  // null with the stick
  engine::Button* _spinButton;
  engine::Button* _holdButton;
  engine::Button* _kickButton;
  engine::Button* _fireButton;
};
