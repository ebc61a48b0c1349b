/*
 * Turns a distance into a point by walking the spans, after folding it into one cycle and, for a
 * path without a loop, into the way there or back.
 */
#include "game/objects/grounds/PlatformPath.h"

#include "game/components/ConfigComponent.h"

PlatformPath::PlatformPath(Vec2 start, const Value& steps, bool loops) : _points{start}, _loops(loops) {
  for (const Value& entry : steps.asVector()) {
    const Vec2 step = ConfigComponent::pointFromValue(entry);
    _points.push_back(_points.back() + step);
    _length += step.length();
  }
}

float PlatformPath::wrap(float distance) const { return _length > 0 ? std::fmod(distance, getCycleLength()) : 0; }

float PlatformPath::getRopeRun(float distance) const {
  // Past the far end the run shrinks again: on a path of 200 px, a distance of 300 gives 100.
  return _loops ? distance : _length - std::abs(_length - wrap(distance));
}

Vec2 PlatformPath::getPosition(float distance) const {
  float left = getRopeRun(wrap(distance));
  for (std::size_t i = 0; i < _points.size(); ++i) {
    const Vec2 span = _points[(i + 1) % _points.size()] - _points[i];
    // The strict comparison skips spans of no length, which couldn't be normalized. At the far
    // end, 0 px are left for the closing span, which gives the last point.
    if (left < span.length()) return _points[i] + span.normalized() * left;
    left -= span.length();
  }
  return _points.front();
}
