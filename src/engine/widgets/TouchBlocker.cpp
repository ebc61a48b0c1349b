/*
 * Takes touches through a listener of its own and tests them without asking whether a finger
 * already holds it, so a second finger is answered like the first.
 */
#include "engine/widgets/TouchBlocker.h"

namespace engine {

TouchBlocker::TouchBlocker(std::function<bool(Vec2)> blocks) : _blocks(std::move(blocks)) {
  TouchListener listener;
  listener.onBegan = [this](const Touch& touch) {
    if (!acceptsTouchAt(touch.location)) return false;
    if (const auto handler = _onBlocked) handler();
    return true;
  };
  addTouchListener(std::move(listener));
}

bool TouchBlocker::acceptsTouchAt(Vec2 location) const {
  return isEnabled() && isTicking() && isShown() && (!_blocks || _blocks(location));
}

}  // namespace engine
