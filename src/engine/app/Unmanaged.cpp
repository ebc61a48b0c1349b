#include "engine/app/Unmanaged.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace engine {
namespace {

// A running manager names its own window in this property of the root.
bool hasWindowManager(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* value = nullptr;
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &remaining, &value);
  if (value) XFree(value);
  return status == Success && count == 1;
}

}  // namespace

void placeIfUnmanaged(SDL_Window* window, const Rect& place) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  if (hasWindowManager(display)) return;
  XMoveResizeWindow(display, info.info.x11.window, static_cast<int>(place.x), static_cast<int>(place.y),
                    static_cast<unsigned>(place.width), static_cast<unsigned>(place.height));
  XSync(display, False);
}

}  // namespace engine
