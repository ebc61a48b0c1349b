#pragma once

#include "game/ui/BaseLayer.h"

/// Asks, over one of its steps, whether to skip the rest of the tutorial.
class GameTutorialSkipDialog : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "TutorialSkipDialog"; }
  bool isPopup() const override { return true; }
  bool onBackPressed() override { return true; }
};
