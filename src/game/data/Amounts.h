#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// An amount that the player holds, after a change: it neither goes below zero nor wraps around.
constexpr int changedAmount(int amount, int delta) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + delta, 0, std::numeric_limits<int>::max()));
}
