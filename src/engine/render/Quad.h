#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

/// Four corners, going round, in design units of the window; and for each its place in the texture, as a fraction of
/// the texture's size from the top left.
struct Quad {
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uvs;

  /// A rectangle in a node's space that shows `uv` upright.
  static constexpr Quad of(const Affine& transform, const Rect& box, const Rect& uv = {}) {
    return {{transform.apply(box.origin()), transform.apply(Vec2{box.maxX(), box.y}),
             transform.apply(Vec2{box.maxX(), box.maxY()}), transform.apply(Vec2{box.x, box.maxY()})},
            {Vec2{uv.x, uv.maxY()}, Vec2{uv.maxX(), uv.maxY()}, Vec2{uv.maxX(), uv.y}, uv.origin()}};
  }

  Rect getBounds() const;
  float getArea() const;
  /// Whether it is a rectangle whose first side is level.
  bool isUpright() const;
  /// The part of an upright quad within a rectangle that it meets.
  Quad cutTo(const Rect& rect) const;
};

/// How a quad is coloured: texel * tint + (1 - texel) * dark. Only `opaque` can cost a draw call.
struct Paint {
  Color tint;
  Color dark = kBlack;
  bool additive = false;
  bool greyscale = false;
  /// A promise that every texel shown is opaque.
  bool opaque = false;
};

}  // namespace engine
