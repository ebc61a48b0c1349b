#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"

/// Gives each finger on a touch screen an id of the game's own while it is down, apart from the mouse and the keys, and
/// keeps where it was last.
class TouchFingers {
 public:
  /// The touch screen and the finger on it, as the system numbers them.
  using Finger = std::pair<std::int64_t, std::int64_t>;
  struct Held {
    int id;
    engine::Vec2 pixel;
  };

  /// The lowest id that no finger holds now.
  int press(Finger finger, engine::Vec2 pixel);
  /// Its id, for a finger that is down.
  std::optional<int> move(Finger finger, engine::Vec2 pixel);
  /// Its id is then free for the next finger.
  void lift(Finger finger) { _held.erase(finger); }
  void clear() { _held.clear(); }
  /// Lifts every finger but those that are down, and gives the ids of those lifted and where they were last.
  std::vector<Held> liftAllBut(const std::function<bool(Finger)>& isDown);

 private:
  std::map<Finger, Held> _held;
};
