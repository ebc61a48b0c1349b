#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// An invisible sheet that keeps any number of fingers from whatever is drawn before it, anywhere in the window.
/// Unlike a bare touch listener, it is known to findTapPoint().
class TouchBlocker : public Widget {
 public:
  /// `blocks` picks the points of the window that are blocked, and has no other effect. Without it, all are.
  explicit TouchBlocker(std::function<bool(Vec2)> blocks = {});

  /// Runs as a blocked finger comes down.
  void setOnBlocked(std::function<void()> handler) { _onBlocked = std::move(handler); }
  bool acceptsTouchAt(Vec2 location) const override;

 private:
  std::function<bool(Vec2)> _blocks;
  std::function<void()> _onBlocked;
};

}  // namespace engine
