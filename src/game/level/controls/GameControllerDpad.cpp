/*
 * Turns fingers on the pad into presses of its four buttons, whose callbacks send the movement
 * events. The pad remembers the direction of each finger, while a button remembers which finger
 * owns it. A touch is turned into an offset from the middle, then into a direction, and goes to
 * the buttons when that direction changes.
 */
#include "game/level/controls/GameControllerDpad.h"

#include "engine/nodes/Sprite.h"
#include "game/core/EventManager.h"
#include "game/level/controls/GameControllerDpadButton.h"

namespace {
constexpr float kTouchRadius = 150;
constexpr float kArrowDistance = 78;
constexpr float kTurnRadius = 20;  // a finger crossing the middle from left to right must not press up or down

Direction directionOf(Vec2 offset) {
  for (const Heading& heading : kHeadings) {
    if (pointsTo(offset, heading.direction)) return heading.direction;
  }
  // Exact diagonals end up here: (30, 10) is Right because 30 > 10, but (20, 20) matches no arrow.
  return Direction::Down;
}
}  // namespace

GameControllerDpad::GameControllerDpad(Touches touches) {
  Node* base = createChild<engine::Sprite>("ingame_dpad_bg");
  setAnchorPoint(anchor::kMiddle);
  Node::setContentSize(base->getContentSize());
  base->setPosition(getContentSize().center());

  for (const Heading& heading : kHeadings) {
    auto* button = createChild<GameControllerDpadButton>([heading](bool pressed) {
      EventManager::_singleton->sendEvent(pressed ? heading.pressEvent : heading.releaseEvent);
    });
    button->aim(heading, base->getPosition(), kArrowDistance);
    _buttons[heading.direction] = button;
  }
  addTouchListener({.onBegan = std::bind_front(&GameControllerDpad::onTouchBegan, this),
                    .onMoved = std::bind_front(&GameControllerDpad::onTouchMoved, this),
                    .onEnded = std::bind_front(&GameControllerDpad::onTouchEnded, this),
                    .onCancelled = std::bind_front(&GameControllerDpad::onTouchCancelled, this),
                    .swallows = touches == Touches::Kept});
}

void GameControllerDpad::setButtonUpEnable(bool enabled) { getButton(Direction::Up)->setEnable(enabled); }

bool GameControllerDpad::onTouchBegan(const engine::Touch& touch) {
  return testVisible() && checkTouchArea(touch) && onTouch(touch);
}

void GameControllerDpad::onTouchMoved(const engine::Touch& touch) {
  // A finger that slides out of the circle keeps its last arrow pressed until it lifts or comes
  // back.
  if (checkTouchArea(touch)) onTouch(touch);
}

void GameControllerDpad::onTouchEnded(const engine::Touch& touch) {
  for (const auto& [direction, button] : _buttons) button->onUnTouch(touch);
  _touches.erase(touch.id);
}

void GameControllerDpad::onTouchCancelled(const engine::Touch& touch) {
  // Once the pad has stopped running, the buttons reset themselves in their own onExit, without an
  // event.
  if (isRunning()) onTouchEnded(touch);
}

bool GameControllerDpad::onTouch(const engine::Touch& touch) {
  const Vec2 offset = offsetOf(touch);
  const Direction direction = directionOf(offset);
  if (const auto held = _touches.find(touch.id); held != _touches.end()) {
    const bool changesAxis = isHorizontal(held->second) != isHorizontal(direction);
    // From Left, a finger at (2, -10) is still within 20 of the middle and stays Left; at (5, -30)
    // it turns Down. A switch from Left to Right is allowed at any distance.
    if (held->second == direction || (changesAxis && offset.length() < kTurnRadius)) return false;
  }
  _touches[touch.id] = direction;
  // The old arrow must be let go before the new one is pressed. Left and Right share MoveStop,
  // which would otherwise arrive after MoveRight and halt the hero. The direction is noted even if
  // the new button refuses the finger.
  for (const auto& [other, button] : _buttons) {
    if (other != direction) button->onUnTouch(touch);
  }
  getButton(direction)->onTouch(touch);
  return true;
}

bool GameControllerDpad::checkTouchArea(const engine::Touch& touch) const {
  return offsetOf(touch).length() < kTouchRadius;
}
