#pragma once

#include "game/ui/BaseLayer.h"
#include "game/ui/LoadingType.h"

/// The screen that is shown while a Loading node works: a bar, and the hero running above it.
class LoadingLayer : public BaseLayer {
 public:
  /// Makes a loading screen the whole stack. The completion normally sets the next screen.
  static void show(LoadingType type, std::function<void()> completion);

  bool init(LoadingType type, std::function<void()> completion);

  const char* getSceneName() const override { return "Loading"; }
  bool isBannerEnabled() const override { return true; }

 private:
  void addRunner();
};
