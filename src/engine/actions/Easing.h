#pragma once

/// Curves that turn even progress, 0 to 1, into motion that speeds up, slows down or overshoots.
namespace engine::ease {

using Curve = float (*)(float);

float linear(float t);
float sineIn(float t);
float sineOut(float t);
float quadIn(float t);
float quadOut(float t);
float backIn(float t);
float backOut(float t);

}  // namespace engine::ease
