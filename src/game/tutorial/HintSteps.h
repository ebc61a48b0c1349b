#pragma once

#include "game/tutorial/GameTutorialItemBox.h"

/// Crates.
class GameTutorialStep7 : public GameTutorialItemBox {
 public:
  bool init();
};

/// Bricks that are crates in disguise.
class GameTutorialStep8 : public GameTutorialItemBox {
 public:
  bool init();
  void addCloneItemBox(const ItemBox& box) override;
};

/// Stomping: a passing hint over the running stage.
class GameTutorialStep10 : public TutorialDialog {
 public:
  bool init();
};
