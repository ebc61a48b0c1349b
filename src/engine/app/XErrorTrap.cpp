/*
 * Collects X errors through one process-wide handler: the outermost trap installs it and later
 * restores the former one, while inner traps only redirect where the text goes. Traps must
 * therefore end in the reverse order of their making.
 */
#include "engine/app/XErrorTrap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <array>

namespace engine {
namespace {

std::string* keptError = nullptr;  // of the innermost trap
XErrorHandler handlerBefore = nullptr;

int keepError(Display* display, XErrorEvent* error) {
  if (keptError && keptError->empty()) {
    std::array<char, 256> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    *keptError = text.data();
  }
  return 0;
}

void sync(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    XSync(info.info.x11.display, False);
}

}  // namespace

XErrorTrap::XErrorTrap(SDL_Window* window) : _window(window), _outer(keptError) {
  // Xlib reports errors late, so those of earlier requests must arrive before the target changes;
  // the destructor syncs first for the same reason.
  sync(_window);
  keptError = &_error;
  if (!_outer) handlerBefore = XSetErrorHandler(keepError);
}

XErrorTrap::~XErrorTrap() {
  sync(_window);
  keptError = _outer;
  if (!_outer) XSetErrorHandler(handlerBefore);
}

std::optional<std::string> XErrorTrap::check(SDL_Window* window) {
  if (!_window) _window = window;
  sync(window);
  if (_error.empty()) return std::nullopt;
  return _error;
}

}  // namespace engine
