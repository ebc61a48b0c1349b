/*
 * Evaluates a keyed value at a given time and bounds its size.
 */
#include "skeleton/data/Timeline.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

float Timeline::at(float time) const {
  if (time >= keys.back().time) return keys.back().value;
  if (time < keys.front().time) return keys.front().value;

  // The returns above leave a key on either side of `time`. Of keys that share a time the last
  // wins, and `next` is strictly later, so the division below never meets zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  const Key& key = *std::prev(next);
  if (key.curve == Curve::Stepped) return key.value;
  const float done = (time - key.time) / (next->time - key.time);
  const float left = 1 - done;
  if (key.curve == Curve::Linear) return left * key.value + done * next->value;
  return left * left * left * key.value + 3 * left * done * (left * key.leaving + done * key.arriving) +
         done * done * done * next->value;
}

float Timeline::getMagnitude() const {
  float magnitude = 0;
  for (const Key& key : keys) {
    // A bezier curve stays within the range of its four control values.
    magnitude = std::max({magnitude, std::abs(key.value), std::abs(key.leaving), std::abs(key.arriving)});
  }
  return magnitude;
}

}  // namespace skeleton
