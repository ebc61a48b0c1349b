#pragma once

#include <map>

#include "game/level/controls/Direction.h"

class GameControllerAnalogNavItem;

/// The analog stick. It takes one finger anywhere on the left half of the screen, and sends the same control events as
/// the pad whenever its knob enters or leaves one of four sectors.
class GameControllerView : public Node {
 public:
  GameControllerView();

  /// Where the finger that holds the stick came down.
  enum class TouchMode { None, NearCentre, OnBase, BeyondBase };

  /// A disabled stick is hidden and takes no new touch; a drag in progress goes on.
  virtual void setEnable(bool enabled);
  TouchMode getTouchMode() const { return _touchMode; }
  /// -1 is left or down, 1 right or up, 0 neither.
  void setLeftRight(int sign) { lean(_horizontal, sign, Direction::Left, Direction::Right); }
  void setDownUp(int sign) { lean(_vertical, sign, Direction::Down, Direction::Up); }

 protected:
  void onEnter() override { _home = getPosition(); }
  void onExit() override;

 private:
  void initView();
  bool onTouchBegan(const engine::Touch& touch);
  void onTouchMoved(const engine::Touch& touch);
  void onTouchEnded(const engine::Touch& touch);
  /// Each takes the knob's offset from the centre, and sends what changes on its axis.
  void onUpdateButton(Vec2 offset);
  void onUpdateMoveLeftRight(Vec2 offset);
  void onUpdateMoveDownUp(Vec2 offset);
  void lean(int& axis, int sign, Direction negative, Direction positive);
  bool testVisible() const { return isShown(); }
  Vec2 withinTravel(Vec2 offset) const;
  Vec2 getCentre() const { return getContentSize().center(); }

  bool _enabled = true;
  int _horizontal = 0;
  int _vertical = 0;
  bool _touching = false;
  bool _moved = false;  // a finger that lands on the knob steers only once it has moved
  TouchMode _touchMode = TouchMode::None;
  Vec2 _home;
  Node* _knob = nullptr;
  std::map<Direction, GameControllerAnalogNavItem*> _arrows;
};
