#pragma once

namespace engine {

inline constexpr int kTicksPerSecond = 60;

/// The game only ever advances by this many seconds, so it plays the same on every machine.
inline constexpr float kTickSeconds = 1.0f / kTicksPerSecond;

/// Whether a sum of ticks has reached a duration, forgiving the rounding that would make half a second 31 ticks.
constexpr bool hasElapsed(float elapsed, float duration) { return elapsed >= duration - kTickSeconds / 100; }

}  // namespace engine
