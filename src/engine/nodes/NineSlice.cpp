/*
 * Draws a frame as a grid of three by three pieces, cutting source and target at matching places,
 * so that corners keep their size while the middle takes up the difference.
 */
#include "engine/nodes/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kSlices = 3;
using Cuts = std::array<float, kSlices + 1>;

/// Where the source's cuts fall in a side of that length. Borders that do not fit shrink together.
Cuts stretch(const Cuts& source, float length) {
  // Source cuts 0, 10, 30, 40 become 0, 10, 90, 100 for a length of 100. For a length of 10 the
  // borders are halved, giving 0, 5, 5, 10, and the middle vanishes.
  const float first = source[1] - source[0];
  const float last = source[3] - source[2];
  const float scale = first + last > length ? length / (first + last) : 1;
  return {0, first * scale, length - last * scale, length};
}

/// A picture that is all border still needs a sliver to stretch.
Cuts cut(float start, float length, float centerStart, float centerLength) {
  // The centre is relative to the picture, so the start of the texture rectangle is added to it.
  constexpr float kSliver = 0.01f;
  return {start, start + centerStart, start + centerStart + std::max(centerLength, kSliver), start + length};
}

}  // namespace

void NineSlice::drawFrame(Renderer& renderer, const Affine& transform, const Paint& paint) const {
  if (!_sliced) return Sprite::drawFrame(renderer, transform, paint);
  const Rect whole = getTextureRect();
  const Rect center = _center.value_or(getFrame()->getCenterRect());
  const Size size = getContentSize();
  const Cuts sourceX = cut(whole.x, whole.width, center.x, center.width);
  const Cuts sourceY = cut(whole.y, whole.height, center.y, center.height);
  const Cuts x = stretch(sourceX, size.width);
  const Cuts y = stretch(sourceY, size.height);
  for (int row = 0; row < kSlices; ++row) {
    for (int column = 0; column < kSlices; ++column) {
      const Rect source{sourceX[column], sourceY[row], sourceX[column + 1] - sourceX[column],
                        sourceY[row + 1] - sourceY[row]};
      // The cuts run down from the top while the target's y runs up from the bottom. With height
      // 100 and a top border of 10, row 0 lands at y 90.
      const Rect target{x[column], size.height - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]};
      getFrame()->draw(renderer, transform, source, target, paint);
    }
  }
}

}  // namespace engine
