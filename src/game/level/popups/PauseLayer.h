#pragma once

#include "game/ui/BaseLayer.h"

/// The popup over a paused stage: resume, restart, leave, and the switches for sound and music.
class PauseLayer : public BaseLayer {
 public:
  /// `onRestart` runs just before the stage starts again.
  bool init(std::function<void()> onRestart);

  const char* getSceneName() const override { return "Pause"; }
  bool isPopup() const override { return true; }
  /// Resumes.
  bool onBackPressed() override;

 private:
  void resume();
  void restart();
  void quit();
  void leaveAfterAd(std::function<void()> leave);

  std::function<void()> _restartCallback;
  bool _leaving = false;  // an ad may keep the popup on screen long after the choice
};
