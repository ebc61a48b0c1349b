/*
 * Does the vector, rectangle and transform work that needs more than plain arithmetic. Unions and
 * overlaps are rebuilt from two opposite corners through spanning(), and turning a vector borrows
 * the matrix that compose() makes.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kFarAway = 1e30f;
}

Vec2 Vec2::normalized() const {
  const float size = length();
  return size > 0 ? *this / size : Vec2{};
}

Vec2 Vec2::rotated(float radians) const { return Affine::compose({}, radians, {1, 1}).applyToVector(*this); }

Rect Rect::spanning(Vec2 a, Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect Rect::united(const Rect& other) const {
  return spanning({std::min(x, other.x), std::min(y, other.y)},
                  {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
}

Rect Rect::clipped(const Rect& other) const {
  // Without this, spanning() would turn the gap between two separate rectangles into a box of
  // positive size.
  if (!intersects(other)) return {};
  return spanning({std::max(x, other.x), std::max(y, other.y)},
                  {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Affine Affine::compose(Vec2 translation, float radians, Vec2 scale) {
  if (radians == 0) return {scale.x, 0, 0, scale.y, translation.x, translation.y};
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, translation.x, translation.y};
}

Rect Affine::apply(const Rect& rect) const {
  // Absolute values keep the extents from cancelling out when an axis flips or turns. With a = 0,
  // b = 1, c = -1, d = 0, a quarter turn, a 4 by 2 box becomes 2 by 4.
  return Rect::around(apply(rect.center()), {std::abs(a * rect.width) + std::abs(c * rect.height),
                                             std::abs(b * rect.width) + std::abs(d * rect.height)});
}

Affine Affine::inverse() const {
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  const float k = 1 / determinant;
  return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
