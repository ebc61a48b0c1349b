#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

/// The actions. Durations are seconds and angles are degrees, clockwise.
///
///     label->runAction(act::sequence(act::delay(0.5f), act::fadeOut(0.3f), act::removeSelf()));
namespace engine::act {

ActionPtr delay(float duration);
ActionPtr call(std::function<void()> function);
ActionPtr removeSelf();
ActionPtr show();

/// Moves add up: with one another, and with whatever else moves the node meanwhile.
ActionPtr moveBy(float duration, Vec2 offset, ease::Curve curve = ease::linear);
ActionPtr moveTo(float duration, Vec2 position, ease::Curve curve = ease::linear);
/// Moves by `offset` in a number of equal parabolic hops.
ActionPtr jumpBy(float duration, Vec2 offset, float height, int hops = 1);
ActionPtr scaleTo(float duration, float scale, ease::Curve curve = ease::linear);
ActionPtr scaleTo(float duration, Vec2 scale, ease::Curve curve = ease::linear);
ActionPtr rotateBy(float duration, float angle, ease::Curve curve = ease::linear);
ActionPtr fadeTo(float duration, std::uint8_t opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
/// Hides and shows the node a number of times, and leaves it as it found it.
ActionPtr blink(float duration, int blinks);
/// Calls `apply` every tick with the progress, lastly with 1.
ActionPtr tween(float duration, std::function<void(float)> apply, ease::Curve curve = ease::linear);

/// One after the other. Time left over by one goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once, until the longest has finished.
ActionPtr together(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr forever(ActionPtr action);

template <typename... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <typename... Actions>
ActionPtr sequence(ActionPtr first, Actions... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}

template <typename... Actions>
ActionPtr together(ActionPtr first, Actions... rest) {
  return together(listOf(std::move(first), std::move(rest)...));
}

/// Calls `function` after a delay.
inline ActionPtr after(float duration, std::function<void()> function) {
  return sequence(delay(duration), call(std::move(function)));
}

}  // namespace engine::act
