#pragma once

#include <optional>

class b2Fixture;

/// How many px a round foot must rise, or sink if negative, to stay on the ground while it moves `run` px sideways.
/// Nothing unless a slope is that close: a ground with friction that faces up.
std::optional<float> riseAlongSlope(b2Fixture* foot, float run);
