#pragma once

#include "game/level/controls/ControlArrow.h"

/// An arrow on the rim of the stick, lit while the knob leans its way.
class GameControllerAnalogNavItem : public ControlArrow {
 public:
  GameControllerAnalogNavItem() : ControlArrow("ingame_analog_nav_0", "ingame_analog_nav_1") {}
};
