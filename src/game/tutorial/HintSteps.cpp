/*
 * Builds hints out of the base dialog's parts: the base init comes first, as it makes the veil
 * that step 10 then clears.
 */
#include "game/tutorial/HintSteps.h"

#include "engine/nodes/Sprite.h"

namespace {
constexpr Vec2 kBoxBubble{372, 445};
constexpr Vec2 kStompBubble{640, 163};
constexpr float kStompHintSeconds = 2;
}  // namespace

bool GameTutorialStep7::init() {
  TutorialDialog::init();
  addBubble("text_tutorial_7", kBoxBubble);
  return true;
}

bool GameTutorialStep8::init() {
  TutorialDialog::init();
  addBubble("text_tutorial_8", kBoxBubble);
  return true;
}

void GameTutorialStep8::addCloneItemBox(const ItemBox& box) {
  pointAtBox(box, create<engine::Sprite>("ground_tile_2"));
}

bool GameTutorialStep10::init() {
  TutorialDialog::init();
  // With this off, blocksAt() picks no touch, so the stage stays playable under the hint.
  _blocking = false;
  setOpacity(0);
  addBubble("text_tutorial_10", kStompBubble + Vec2{getCanvasOffset().x, 0});
  closeAfter(kStompHintSeconds);
  return true;
}
