/*
 * Sleeps until the next tick's time, then counts the ticks that have fallen due.
 */
#include "desktop/FramePacer.h"

#include <algorithm>
#include <thread>

#include "engine/scene/Time.h"

namespace {
constexpr auto kTick = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::kTicksPerSecond;
constexpr std::int64_t kMostTicksPerFrame = 4;
}  // namespace

int FramePacer::waitForTicks() {
  std::this_thread::sleep_until(_nextTick);
  // Woken 2.5 ticks late, it counts 1 + 2 = 3 and moves _nextTick on by 3, so the odd half tick
  // still counts.
  const std::int64_t due = 1 + (Clock::now() - _nextTick) / kTick;
  _nextTick += due * kTick;
  return static_cast<int>(std::min(due, kMostTicksPerFrame));
}
