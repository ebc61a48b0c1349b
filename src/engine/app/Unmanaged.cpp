#include "engine/app/Unmanaged.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace engine {
namespace {

int ignoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

/// While it lives, an X error passes: Xlib's own handler would end the program.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* display) : _display(display) {
    XSync(_display, False);  // earlier requests keep the handler they were made under
    _previous = XSetErrorHandler(ignoreError);
  }
  ~ErrorTrap() {
    XSync(_display, False);
    XSetErrorHandler(_previous);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

 private:
  Display* _display;
  XErrorHandler _previous = nullptr;
};

/// The window that a property of a window names; nothing where it names none, or where that window is gone.
std::optional<::Window> readWindow(Display* display, ::Window window, Atom property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* value = nullptr;
  const int status =
      XGetWindowProperty(display, window, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &value);
  std::optional<::Window> named;
  if (status == Success && type == XA_WINDOW && format == 32 && count == 1) named = *reinterpret_cast<::Window*>(value);
  if (value) XFree(value);
  return named;
}

// A running manager names a window of its own in this property of the root, and that window names itself in it too.
// One that has quit may have left the root's behind, naming a window that is gone or that another program now has.
bool hasWindowManager(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  const auto named = readWindow(display, DefaultRootWindow(display), check);
  return named && readWindow(display, *named, check) == named;
}

}  // namespace

void placeIfUnmanaged(SDL_Window* window, const Rect& place) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const ErrorTrap trap(display);
  if (hasWindowManager(display)) return;
  XMoveResizeWindow(display, info.info.x11.window, static_cast<int>(place.x), static_cast<int>(place.y),
                    static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
}

}  // namespace engine
