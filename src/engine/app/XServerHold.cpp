/*
 * Opens the display that DISPLAY names, and closes it unless opening failed.
 */
#include "engine/app/XServerHold.h"

#include <X11/Xlib.h>

namespace engine {

XServerHold::XServerHold() : _display(XOpenDisplay(nullptr)) {}

XServerHold::~XServerHold() {
  if (_display) XCloseDisplay(static_cast<Display*>(_display));
}

}  // namespace engine
