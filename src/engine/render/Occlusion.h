#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// For each column of pixels, the stretches of it that opaque things hide. Fed from front to back, it tells how much
/// of a backdrop lies behind the ground, a wall or a ceiling, and need not be drawn. Measures are design units.
class Occlusion {
 public:
  void reset(Size window, float pixelsPerUnit);

  /// Hides what an opaque rectangle covers.
  void hide(const Rect& opaque);
  /// The part of a rectangle that may still be seen, cut only from below and above; empty when none.
  Rect trim(const Rect& rect);

 private:
  struct Span {
    float bottom;
    float top;
  };
  using Column = std::vector<Span>;  // from the bottom up, apart from one another

  std::span<Column> getColumns(const Rect& rect, int margin);

  std::vector<Column> _columns;
  float _pixelsPerUnit = 1;
};

}  // namespace engine
