#pragma once

#include <vector>

#include "game/core/Prelude.h"

/// The way a platform goes, round a loop or back and forth. A place on it is a distance from its first point.
class PlatformPath {
 public:
  PlatformPath() = default;
  /// Each of `steps`, a list of {"x", "y"}, leads from one point to the next.
  PlatformPath(Vec2 start, const Value& steps, bool loops);

  const std::vector<Vec2>& getPoints() const { return _points; }
  /// Once round the loop, or there and back.
  float getCycleLength() const { return _loops ? getClosedLength() : 2 * _length; }
  /// Through every point, and straight back to the first.
  float getClosedLength() const { return _length + _points.back().distance(_points.front()); }

  /// The same place within the first cycle.
  float wrap(float distance) const;
  Vec2 getPosition(float distance) const;
  /// How much rope has run forwards by then. On the way back it runs back.
  float getRopeRun(float distance) const;

 private:
  std::vector<Vec2> _points{Vec2{}};
  float _length = 0;  // from the first point to the last
  bool _loops = false;
};
