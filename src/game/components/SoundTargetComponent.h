#pragma once

#include "game/components/SoundComponent.h"

/// Sounds that fade with the node's distance from the middle of the screen.
class SoundTargetComponent : public SoundComponent {
 protected:
  float getSoundVolume() const override;
};
