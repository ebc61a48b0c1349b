#pragma once

#include <functional>

namespace engine {

/// While it lives, the ends that come from X end the program through the given end, with one line of the game's own,
/// where Xlib would end it from inside one of its calls, in its own words and under running workers, or SDL would not
/// see them: the loss of the X server (a logout, xkill, a display that dies), an X error that no XErrorTrap keeps, and
/// another program destroying the window, even while it is hidden. The end must not touch the display or SDL's video,
/// which may be gone. Made before the window, so that it covers its making too, and one at a time.
class XFailures {
 public:
  explicit XFailures(std::function<void()> end);
  ~XFailures();
  XFailures(const XFailures&) = delete;
  XFailures& operator=(const XFailures&) = delete;

 private:
  std::function<void()> _end;
};

}  // namespace engine
