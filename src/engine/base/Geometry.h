#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float toDegrees(float radians) { return radians * (180 / kPi); }

/// A point or a direction; y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  /// From numbers of any kind, such as counts of pixels.
  static constexpr Vec2 of(auto x, auto y) { return {static_cast<float>(x), static_cast<float>(y)}; }

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
  constexpr bool operator==(const Vec2&) const = default;

  constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
  constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
  /// The product axis by axis.
  constexpr Vec2 scaled(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  float length() const { return std::sqrt(dot(*this)); }
  float distance(Vec2 other) const { return (other - *this).length(); }
  /// Radians, counter-clockwise from the x axis.
  float angle() const { return std::atan2(y, x); }
  /// A zero vector stays zero.
  Vec2 normalized() const;
  /// Turned counter-clockwise.
  Vec2 rotated(float radians) const;
};

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

/// Common anchor points, as fractions of a node's content size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Size {
  float width = 0;
  float height = 0;

  static constexpr Size of(auto width, auto height) { return {static_cast<float>(width), static_cast<float>(height)}; }

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  constexpr bool operator==(const Size&) const = default;

  constexpr Vec2 toVec2() const { return {width, height}; }
  /// The middle of a box of this size that starts at the origin.
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

/// An upright rectangle from its bottom left corner. Its edges belong to it.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect at(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
  static constexpr Rect of(auto x, auto y, auto width, auto height) {
    return at(Vec2::of(x, y), Size::of(width, height));
  }
  static constexpr Rect around(Vec2 center, Size size) { return at(center - size.center(), size); }
  /// From any two opposite corners.
  static Rect spanning(Vec2 a, Vec2 b);

  constexpr bool operator==(const Rect&) const = default;

  constexpr float maxX() const { return x + width; }
  constexpr float maxY() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
  constexpr bool intersects(const Rect& r) const {
    return x <= r.maxX() && r.x <= maxX() && y <= r.maxY() && r.y <= maxY();
  }
  constexpr Rect moved(Vec2 offset) const { return at(origin() + offset, size()); }
  constexpr Rect grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
  Rect united(const Rect& other) const;
  /// The common part; empty when there is none.
  Rect clipped(const Rect& other) const;
};

/// A 2D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns counter-clockwise, then moves.
  static Affine compose(Vec2 translation, float radians, Vec2 scale);

  constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr Vec2 apply(Vec2 point) const { return applyToVector(point) + Vec2{tx, ty}; }
  /// The upright box around the transformed rectangle.
  Rect apply(const Rect& rect) const;
  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// A transform that flattens everything has no inverse: the result then sends every point far away, so that nothing
  /// scaled to zero is ever hit.
  Affine inverse() const;
};

}  // namespace engine
