#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;

/// Remembers where an image is opaque after its pixels have gone.
class OpacityMap {
 public:
  explicit OpacityMap(const Image& image);

  /// Whether all that filtering reads for a rectangle of texels, counted from the top left, is opaque.
  bool isOpaque(const Rect& texels) const;

 private:
  struct Run {
    int left;
    int right;
  };

  int _width;
  std::vector<std::vector<Run>> _rows;  // only the runs long enough to be worth knowing
};

}  // namespace engine
