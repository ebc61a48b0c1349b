/*
 * Pairs of curves mirror each other, out(t) = 1 - in(1 - t), so one formula serves both.
 */
#include "engine/actions/Easing.h"

#include "engine/base/Geometry.h"

namespace engine::ease {
namespace {
constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end
}

float linear(float t) { return t; }
float sineIn(float t) { return 1 - sineOut(1 - t); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float quadIn(float t) { return t * t; }
float quadOut(float t) { return 1 - quadIn(1 - t); }
// Dips below zero first: at 0.5 it gives about -0.088.
float backIn(float t) { return t * t * (t + kOvershoot * (t - 1)); }
float backOut(float t) { return 1 - backIn(1 - t); }

}  // namespace engine::ease
