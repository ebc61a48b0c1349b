#pragma once

#include "game/tutorial/TutorialDialog.h"

/// Opening the stage's bag.
class GameTutorialStep16 : public TutorialDialog {
 public:
  bool init();
};

/// Using an item: a hint that lasts while the bag is open.
class GameTutorialStep17 : public TutorialDialog {
 public:
  bool init();
  ~GameTutorialStep17() override { stopListening(); }

 protected:
  void onRemoved() override { stopListening(); }

 private:
  void stopListening();
};
