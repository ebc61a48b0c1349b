#pragma once

#include "game/ui/UILoadingBackground.h"

/// The same backdrop, drifting to the right without end.
class UIHomeBackground : public UILoadingBackground {
 public:
  UIHomeBackground() { setUpdateEnabled(true); }

  void update(float dt) override;
};
