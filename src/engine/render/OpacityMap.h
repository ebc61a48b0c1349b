#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Image;

/// Remembers where an image is opaque after its pixels have gone. Its rows may come a band at a time, top first.
class OpacityMap {
 public:
  explicit OpacityMap(int width) : _width(width) {}
  explicit OpacityMap(const Image& image);

  void add(const Image& band);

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
