#include "engine/app/XFailures.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/base/Diagnostics.h"

namespace engine {
namespace {

constexpr int kEndedByX = EXIT_FAILURE;
std::function<void()>* gameEnd = nullptr;
XErrorHandler errorHandlerBefore = nullptr;
XIOErrorHandler lossHandlerBefore = nullptr;

/// Neither Xlib nor the program's static destructors may run after this: both would meet the display again.
[[noreturn]] void endForX(const std::string& reason) {
  static bool ending = false;  // an end that met the display again
  diagnostics::warn(reason + "; the game ends");
  if (gameEnd && !std::exchange(ending, true)) (*gameEnd)();
  std::_Exit(kEndedByX);
}

int onError(Display* display, XErrorEvent* error) {
  std::array<char, 256> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  endForX(std::string("the X server refused a request (") + text.data() + ")");
}

/// Xlib ends the program once this returns, and the display serves nothing more.
int onLoss(Display* display) { endForX(std::string("lost the connection to the X server ") + DisplayString(display)); }

/// The window that the game draws in, on X.
::Window getDrawnWindow() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  return window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.window : 0;
}

/// SDL says nothing when another program destroys its window, which no request of the game's meets while it is hidden.
/// Every X event comes here as it arrives, and none of them goes on to the game's queue.
int onEvent(void* /*unused*/, SDL_Event* event) {
  if (event->type != SDL_SYSWMEVENT) return 1;
  if (event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& happened = event->syswm.msg->msg.x11.event;
  if (happened.type == DestroyNotify && happened.xdestroywindow.window == getDrawnWindow())
    endForX("another program destroyed the window");
  return 0;
}

}  // namespace

XFailures::XFailures(std::function<void()> end) : _end(std::move(end)) {
  gameEnd = &_end;
  errorHandlerBefore = XSetErrorHandler(onError);
  lossHandlerBefore = XSetIOErrorHandler(onLoss);
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  SDL_SetEventFilter(onEvent, nullptr);
}

XFailures::~XFailures() {
  SDL_SetEventFilter(nullptr, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  XSetIOErrorHandler(lossHandlerBefore);
  XSetErrorHandler(errorHandlerBefore);
  gameEnd = nullptr;
}

}  // namespace engine
