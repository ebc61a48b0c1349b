#pragma once

#include <map>

#include "game/level/controls/Direction.h"

class GameControllerDpadButton;

/// The direction pad: four arrows that send control events. Each finger on it drives one arrow at a time.
///
/// Leaving the scene lets go of the arrows without an event, which would close the very lesson that paused the stage.
class GameControllerDpad : public Node {
 public:
  /// What becomes of a touch that the pad takes: whether what lies beneath hears of it too.
  enum class Touches { Kept, PassedOn };

  explicit GameControllerDpad(Touches touches = Touches::Kept);

  void setButtonUpEnable(bool enabled);
  GameControllerDpadButton* getButton(Direction direction) const { return _buttons.at(direction); }

 protected:
  void onExit() override { _touches.clear(); }

 private:
  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  void onTouchCancelled(const engine::Touch& touch);
  /// False when the touch keeps its direction.
  bool onTouch(const engine::Touch& touch);
  bool checkTouchArea(const engine::Touch& touch) const;
  bool testVisible() const { return isShown(); }
  Vec2 offsetOf(const engine::Touch& touch) const { return toNodeSpace(touch.location) - getContentSize().center(); }

  std::map<Direction, GameControllerDpadButton*> _buttons;
  std::map<int, Direction> _touches;
};
