#pragma once

#include <vector>

namespace skeleton {

/// One value over time: keys in rising order of time, at least one. The first holds before them, the last after.
struct Timeline {
  enum class Curve { Stepped, Linear, Bezier };

  struct Key {
    float time = 0;
    float value = 0;
    Curve curve = Curve::Stepped;  // the way to the next key
    float leaving = 0;             // a bezier curve's inner control values
    float arriving = 0;
  };

  float at(float time) const;
  /// No value that it ever takes is further from zero.
  float getMagnitude() const;

  std::vector<Key> keys;
};

}  // namespace skeleton
