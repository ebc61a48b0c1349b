#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

namespace engine {

class Value;

/// One finger, in design units from the bottom left of the window.
struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hears fingers one by one. A claimed touch stays with its listener and always finishes with `onEnded` or
/// `onCancelled`; it is cancelled the moment its node stops ticking.
struct TouchListener {
  /// True claims the touch.
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  /// Whether a claimed touch is kept from the listeners beneath.
  bool swallows = true;
};

enum class Key { Back, Backspace, Enter };

/// Hears keys and typed UTF-8 text. A handler that returns true keeps the event from the listeners beneath.
struct KeyListener {
  std::function<bool(Key)> onPressed;
  std::function<bool(Key)> onReleased;
  std::function<bool(std::string_view)> onText;
};

/// Hears the custom events of one name.
struct EventListener {
  std::string name;
  std::function<void(const Value&)> onEvent;
};

}  // namespace engine
