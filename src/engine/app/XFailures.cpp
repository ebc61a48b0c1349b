#include "engine/app/XFailures.h"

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

}  // namespace

XFailures::XFailures(std::function<void()> end) : _end(std::move(end)) {
  gameEnd = &_end;
  errorHandlerBefore = XSetErrorHandler(onError);
  lossHandlerBefore = XSetIOErrorHandler(onLoss);
}

XFailures::~XFailures() {
  XSetIOErrorHandler(lossHandlerBefore);
  XSetErrorHandler(errorHandlerBefore);
  gameEnd = nullptr;
}

}  // namespace engine
