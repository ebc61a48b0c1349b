#pragma once

#include "game/ui/BaseLayer.h"

/// The home screen: the hero before his house, and the way to every other menu.
class MainLayer : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "Main"; }
  /// Asks whether to leave the game.
  bool onBackPressed() override;

 protected:
  /// Refreshes the red dot, which the daily tasks may have changed.
  void onEnter() override;

 private:
  void wireButtons();
  void decorateButtons();
  void addRedDot();
  void greetNewDay();

  engine::Button* _redDot = nullptr;
};
