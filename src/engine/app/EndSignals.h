#pragma once

#include <array>
#include <csignal>
#include <thread>

namespace engine {

/// While it lives, the system's requests that the program end come as an SDL_QUIT on the main thread's queue, as the
/// window's close does: SIGTERM and SIGINT, which SDL would take otherwise, and SIGHUP and SIGQUIT, which the terminal
/// that started the game sends as it closes, and a logout. One that the program started with ignored, as nohup and a
/// shell's background jobs start theirs, stays ignored. Made before SDL starts, and one at a time.
class EndSignals {
 public:
  EndSignals();
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  static constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};

  std::array<struct sigaction, kSignals.size()> _before{};
  std::array<int, 2> _pipe{-1, -1};  // the handlers write the signal's number, which nothing else may make an event of
  std::thread _watcher;              // reads it, and makes the event
};

}  // namespace engine
