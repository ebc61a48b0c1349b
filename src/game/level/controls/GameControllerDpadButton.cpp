/*
 * Guards a pad arrow with an owner, so that a second finger can neither press it again nor release
 * it. Changes of the pressed state go through setTouchStatus, which tells the callback about real
 * changes only.
 */
#include "game/level/controls/GameControllerDpadButton.h"

GameControllerDpadButton::GameControllerDpadButton(std::function<void(bool)> callback)
    : ControlArrow("ingame_button_move", "ingame_button_move_active"), _callback(std::move(callback)) {}

bool GameControllerDpadButton::onTouch(const engine::Touch& touch) {
  if (!_enabled || _owner) return false;
  _owner = touch.id;
  setTouchStatus(true);
  return true;
}

void GameControllerDpadButton::onUnTouch(const engine::Touch& touch) {
  if (_owner == touch.id) letGo();
}

void GameControllerDpadButton::setEnable(bool enabled) {
  if (std::exchange(_enabled, enabled) == enabled) return;
  // Disabling a pressed button sends its release first, so the hero does not keep moving.
  letGo();
  setGreyscale(!enabled);
}

void GameControllerDpadButton::setTouchStatus(bool pressed) {
  if (pressed == isActive()) return;
  ControlArrow::setTouchStatus(pressed);
  _callback(pressed);
}

void GameControllerDpadButton::onExit() {
  _owner.reset();
  // The base class calls its own setTouchStatus by qualified name, which bypasses the override
  // here and so the callback.
  ControlArrow::onExit();
}

void GameControllerDpadButton::letGo() {
  _owner.reset();
  setTouchStatus(false);
}
