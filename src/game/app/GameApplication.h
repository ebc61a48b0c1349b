#pragma once

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"

/// Starts the game, hears it go to the background and return and lose the keys and take them again, and stores what
/// waits as it leaves.
class GameApplication : public engine::Application {
 public:
  engine::ContextAttributes getContextAttributes() const override;
  bool onLaunch() override;
  void onResize(engine::Size drawnPixels) override;
  void onBackground() override;
  void onForeground() override;
  void onFocusLost() override;
  void onFocusGained() override;
  void onEnd() override;
};
