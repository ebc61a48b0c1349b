#pragma once

#include "game/level/popups/ResultDialog.h"

/// The popup after a loss: play again, or go to the shop, the stage map or home.
class FailureDialog : public ResultDialog {
 public:
  FailureDialog() : ResultDialog(false) {}

  bool init();

  const char* getSceneName() const override { return "FailureDialog"; }
  bool isBannerEnabled() const override { return true; }

 private:
  /// Puts the icon at a point of the button, and the title to the right of it.
  static void addButtonIcon(engine::Button* button, std::string_view picture, Vec2 point);
};
