#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// For each column of pixels, how far up from the bottom the window is hidden by opaque things. Fed from front to back,
/// it tells how much of a backdrop lies behind the ground and need not be drawn. Measures are design units.
class Horizon {
 public:
  void reset(float windowWidth, float pixelsPerUnit);

  /// An opaque rectangle counts where it stands on what is hidden already.
  void raise(const Rect& opaque);
  /// The part of a rectangle that may still be seen; empty when none.
  Rect trim(const Rect& rect);

 private:
  std::span<float> getColumns(const Rect& rect, int margin);

  std::vector<float> _heights;
  float _pixelsPerUnit = 1;
};

}  // namespace engine
