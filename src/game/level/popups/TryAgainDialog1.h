#pragma once

#include "game/level/popups/TryAgainDialog.h"

/// A stage's first offer to go on, which a video pays for as well as an extra life does.
class TryAgainDialog1 : public TryAgainDialog {
 public:
  bool init(std::function<void()> onContinue, std::function<void()> onGiveUp);

  const char* getSceneName() const override { return "TryAgainDialog1"; }

 protected:
  const char* getChanceName() const override { return "first_chance_state"; }

 private:
  void adsButtonHandler();
  void onVideoClosed(bool rewarded);
};
