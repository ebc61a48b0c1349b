#include "engine/base/Random.h"

#include <random>

#include "engine/base/Immortal.h"

// The standard distributions differ between libraries, so the draws are shaped here.
namespace engine::random {
namespace {
struct Generator : std::mt19937 {};

std::uint32_t next() { return static_cast<std::uint32_t>(immortal<Generator>()()); }
}  // namespace

void seed(std::uint32_t value) { immortal<Generator>().seed(value); }

int between(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() * count >> 32));
}

float between(float low, float high) { return low + (high - low) * unit(); }

float unit() { return static_cast<float>(next() >> 8) * 0x1p-24f; }  // a float holds 24 bits

}  // namespace engine::random
