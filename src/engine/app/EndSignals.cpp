#include "engine/app/EndSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace engine {
namespace {

constexpr char kStop = 0;  // no signal's number
std::atomic<int> writeEnd = -1;

/// Only what a handler may do, which is not SDL's.
void onSignal(int signal) {
  const int errorBefore = errno;
  const char number = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
  errno = errorBefore;
}

void watch(int readEnd) {
  for (char number = kStop;;) {
    const ssize_t read = ::read(readEnd, &number, 1);
    if (read < 0 && errno == EINTR) continue;
    if (read != 1 || number == kStop) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace

EndSignals::EndSignals() {
  // So that the events run from the start, and a signal that comes before the window waits for the game.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  if (pipe2(_pipe.data(), O_CLOEXEC) != 0) return;
  // A handler must never wait, even on a watcher that has fallen far behind.
  fcntl(_pipe[1], F_SETFL, O_NONBLOCK);
  writeEnd = _pipe[1];
  _watcher = std::thread(watch, _pipe[0]);
  struct sigaction handler {};
  handler.sa_handler = onSignal;
  handler.sa_flags = SA_RESTART;
  sigemptyset(&handler.sa_mask);
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    sigaction(kSignals[i], nullptr, &_before[i]);
    if (_before[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &handler, nullptr);
  }
}

EndSignals::~EndSignals() {
  if (_watcher.joinable()) {
    for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &_before[i], nullptr);
    [[maybe_unused]] const ssize_t written = write(_pipe[1], &kStop, 1);
    _watcher.join();
    writeEnd = -1;
    for (const int end : _pipe) close(end);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace engine
