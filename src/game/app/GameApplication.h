#pragma once

#include "engine/app/Application.h"

/// Starts the game, and hears it go to the background and return.
class GameApplication : public engine::Application {
 public:
  engine::ContextAttributes getContextAttributes() const override;
  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
};
