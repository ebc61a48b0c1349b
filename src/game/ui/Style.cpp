/*
 * Plays the common click sound, and scales a popup's content from 0 to 1 in 0.2 seconds.
 */
#include "game/ui/Style.h"

#include "engine/actions/Actions.h"
#include "game/core/SoundUtils.h"

namespace ui {
namespace {
constexpr float kPopInSeconds = 0.2f;
}

void playClickSound() { SoundUtils::playSound("sfx/sfx_click button.mp3"); }

void popIn(Node* content) {
  content->setScale(0);
  content->runAction(act::scaleTo(kPopInSeconds, 1));
}

}  // namespace ui
