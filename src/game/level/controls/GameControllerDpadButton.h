#pragma once

#include <functional>
#include <optional>

#include "game/level/controls/ControlArrow.h"

/// An arrow of the pad. It belongs to the first finger on it, and is pressed until that finger lets go.
class GameControllerDpadButton : public ControlArrow {
 public:
  /// The callback hears presses and releases, but not the release that comes of leaving the scene.
  explicit GameControllerDpadButton(std::function<void(bool pressed)> callback);

  /// False when the button is disabled or taken.
  virtual bool onTouch(const engine::Touch& touch);
  virtual void onUnTouch(const engine::Touch& touch);
  virtual void setEnable(bool enabled);
  bool isEnabled() const { return _enabled; }
  void setTouchStatus(bool pressed) override;

 protected:
  void onExit() override;

 private:
  void letGo();

  std::function<void(bool)> _callback;
  bool _enabled = true;
  std::optional<int> _owner;
};
