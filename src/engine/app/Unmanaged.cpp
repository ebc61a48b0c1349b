#include "engine/app/Unmanaged.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>
#include <utility>

#include "engine/app/XErrorTrap.h"

namespace engine {
namespace {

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

/// The X connection of a window of SDL's, and the window on it; no connection for a window elsewhere.
std::pair<Display*, ::Window> getXWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

}  // namespace

void placeIfUnmanaged(SDL_Window* window, const Rect& place) {
  const auto [display, xWindow] = getXWindow(window);
  if (!display) return;
  const XErrorTrap trap(window);
  if (hasWindowManager(display)) return;
  XMoveResizeWindow(display, xWindow, static_cast<int>(place.x), static_cast<int>(place.y),
                    static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
}

void focusIfUnmanaged(SDL_Window* window) {
  const auto [display, xWindow] = getXWindow(window);
  if (!display) return;
  const XErrorTrap trap(window);
  if (hasWindowManager(display)) return;
  ::Window focus = None;
  int revert = RevertToNone;
  XGetInputFocus(display, &focus, &revert);
  // Where a window has the keys, this one or another program's, they stay there.
  if (focus != None && focus != PointerRoot && focus != DefaultRootWindow(display)) return;
  // Hidden again, it leaves them to the root, which passes them to whatever window lies under the pointer.
  XSetInputFocus(display, xWindow, RevertToParent, CurrentTime);
}

}  // namespace engine
