#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

/// An amount that the player holds, after a change: it never goes below zero, and a gain that it cannot hold whole is
/// refused, with nothing.
constexpr std::optional<int> changedAmount(int amount, int delta) {
  const std::int64_t changed = std::max<std::int64_t>(std::int64_t{amount} + delta, 0);
  if (changed > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(changed);
}

/// A count of what was done, which stops at its largest rather than wrap around.
constexpr int countedAmount(int count, int delta) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + delta, 0, std::numeric_limits<int>::max()));
}
