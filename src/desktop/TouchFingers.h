#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

/// Gives each finger on a touch screen an id of the game's own while it is down, apart from the mouse and the keys.
class TouchFingers {
 public:
  /// The touch screen and the finger on it, as the system numbers them.
  using Finger = std::pair<std::int64_t, std::int64_t>;

  /// The lowest id that no finger holds now. A finger that is down already keeps its own.
  int press(Finger finger);
  std::optional<int> find(Finger finger) const;
  /// Its id is then free for the next finger.
  void lift(Finger finger) { _ids.erase(finger); }
  void clear() { _ids.clear(); }

 private:
  std::map<Finger, int> _ids;
};
