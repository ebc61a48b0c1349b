#pragma once

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

/// While it lives, an X error passes and is kept: Xlib's own handler would end the program, even from inside SDL. Traps
/// nest, and the innermost keeps the error. Where there is no X server it holds nothing.
class XErrorTrap {
 public:
  /// Earlier requests of the window's connection keep the handler that they were made under. With no window yet, it
  /// waits on the first window that it checks. That window must outlive the trap.
  explicit XErrorTrap(SDL_Window* window = nullptr);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  /// Waits until the X server has answered all that the window's connection asked, and tells the first error that came
  /// meanwhile in Xlib's words.
  std::optional<std::string> check(SDL_Window* window);

 private:
  SDL_Window* _window;
  std::string _error;
  std::string* _outer;  // the error kept by the trap that this one lies in, if any
};

}  // namespace engine
