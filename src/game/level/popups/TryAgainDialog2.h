#pragma once

#include "game/level/popups/TryAgainDialog.h"

/// A stage's second and last offer to go on.
class TryAgainDialog2 : public TryAgainDialog {
 public:
  const char* getSceneName() const override { return "TryAgainDialog2"; }
};
