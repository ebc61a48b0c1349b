/*
 * Lays out the lessons on the stage's controls. Each init() runs the controller's init() first,
 * because that finds the stage's control node, where the teaching calls look up their buttons.
 * Bubbles stand at fixed places, while fingers are placed from the control they point at.
 */
#include "game/tutorial/ControlSteps.h"

namespace {
constexpr Vec2 kMiddleBubble{640, 414};
constexpr Vec2 kRightBubble{840, 414};
constexpr Vec2 kLowBubble{649, 162};
constexpr Vec2 kFireBubble{641, 163};

// From the middle of each button.
constexpr Vec2 kJumpFinger{-8, 128};
constexpr Vec2 kRunFinger{-3, 98};
constexpr Vec2 kHandFinger{-14, 97};
constexpr Vec2 kSpinFinger{-10, 88};
constexpr Vec2 kFireFinger{-12, 100};

constexpr float kKickHintSeconds = 2;
}  // namespace

bool GameTutorialStep1::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_1", kMiddleBubble);
  teachPad();
  return true;
}

bool GameTutorialStep2::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_2", kRightBubble);
  teachButton("jump", kJumpFinger);
  moveSkipButtonLeft();
  return true;
}

bool GameTutorialStep3::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_3", kRightBubble);
  teachPad();
  teachButton("run", kRunFinger);
  moveSkipButtonLeft();
  return true;
}

bool GameTutorialStep4::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_4", kLowBubble);
  teachButton("hold", kHandFinger);
  return true;
}

bool GameTutorialStep5::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_5", kLowBubble);
  // Points at the stage's own button without laying a copy over it, so there is no copy whose
  // touch could end this step. It closes after two seconds, or sooner when the hero is steered.
  pointAtButton("kick", kHandFinger);
  setOpacity(0);
  closeAfter(kKickHintSeconds);
  return true;
}

bool GameTutorialStep6::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_6", kLowBubble);
  teachButton("spin", kSpinFinger);
  return true;
}

bool GameTutorialStep9::init() {
  GameTutorialController::init();
  addBubble("text_tutorial_9", kFireBubble);
  teachButton("fire", kFireFinger);
  return true;
}
