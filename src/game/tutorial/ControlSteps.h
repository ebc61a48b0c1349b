#pragma once

#include "game/tutorial/GameTutorialController.h"

/// Walking.
class GameTutorialStep1 : public GameTutorialController {
 public:
  bool init();
};

/// Jumping.
class GameTutorialStep2 : public GameTutorialController {
 public:
  bool init();
};

/// Running.
class GameTutorialStep3 : public GameTutorialController {
 public:
  bool init();
};

/// Picking up a shell.
class GameTutorialStep4 : public GameTutorialController {
 public:
  bool init();
};

/// Throwing it: a passing hint over the running stage.
class GameTutorialStep5 : public GameTutorialController {
 public:
  bool init();
};

/// The spin jump.
class GameTutorialStep6 : public GameTutorialController {
 public:
  bool init();
};

/// Throwing seeds.
class GameTutorialStep9 : public GameTutorialController {
 public:
  bool init();
};
