#pragma once

#include <cstdint>

/// The one random generator. A seed gives the same draws on every machine. One thread at a time.
namespace engine::random {

void seed(std::uint32_t value);

/// From `low` to `high`, both included.
int between(int low, int high);

/// From `low` up to `high`.
float between(float low, float high);

/// From 0 up to, but never, 1.
float unit();

}  // namespace engine::random
