/*
 * Measures quads and cuts upright ones, moving their texture coordinates along with the corners.
 */
#include "engine/render/Quad.h"

#include <algorithm>

namespace engine {

Rect Quad::getBounds() const {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return {left, bottom, right - left, top - bottom};
}

// Half the cross product of the diagonals: for 4 by 3 that is 24 / 2 = 12, whichever way the
// corners go round.
float Quad::getArea() const { return std::abs((corners[2] - corners[0]).cross(corners[3] - corners[1])) / 2; }

bool Quad::isUpright() const {
  return corners[0].y == corners[1].y && corners[1].x == corners[2].x && corners[2].y == corners[3].y &&
         corners[3].x == corners[0].x;
}

Quad Quad::cutTo(const Rect& rect) const {
  // The slopes are signed, so mirrored quads work too, but width and height must not be 0. Cutting
  // x from 0 to 25 on a quad 100 wide moves u from 0 to 0.25.
  const Vec2 uvPerX = (uvs[1] - uvs[0]) / (corners[1].x - corners[0].x);
  const Vec2 uvPerY = (uvs[3] - uvs[0]) / (corners[3].y - corners[0].y);
  Quad cut;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    cut.corners[i] = {std::clamp(corners[i].x, rect.x, rect.maxX()), std::clamp(corners[i].y, rect.y, rect.maxY())};
    const Vec2 moved = cut.corners[i] - corners[i];
    cut.uvs[i] = uvs[i] + uvPerX * moved.x + uvPerY * moved.y;
  }
  return cut;
}

}  // namespace engine
