#pragma once

#include <functional>

namespace engine {

/// While it lives, what would have Xlib end the program from inside one of its calls, in its own words and under
/// running workers, ends it through the given end, with one line of the game's own: the loss of the X server (a logout,
/// xkill, a display that dies) and an X error that no XErrorTrap keeps, such as another program destroying the window.
/// The end must not touch the display or SDL's video, which may be gone. Made before the window, so that it covers its
/// making too, and one at a time.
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
