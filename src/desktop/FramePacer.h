#pragma once

#include <chrono>

/// Turns real time into the game's fixed ticks.
class FramePacer {
 public:
  /// Sleeps until a tick is due and says how many are. Of a long delay, all but a few ticks are dropped.
  int waitForTicks();
  /// Drops the time that has passed.
  void restart() { _nextTick = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _nextTick = Clock::now();
};
