/*
 * Stores each line or shape as a coloured quad in the node's own space and transforms it only when
 * drawing, so kept shapes follow the node. Outlines are made of lines, filled polygons of
 * triangles, and circles are polygons of either kind.
 */
#include "engine/nodes/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::vector<Vec2> makeCircle(Vec2 center, float radius, int segments) {
  std::vector<Vec2> points;
  points.reserve(segments);
  // Four segments give points a quarter turn apart. The first is not repeated at the end, and the
  // count must not be negative.
  for (int i = 0; i < segments; ++i) points.push_back(center + Vec2{radius, 0}.rotated(2 * kPi * i / segments));
  return points;
}
}  // namespace

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
  const Vec2 along = (to - from).normalized() * (_lineWidth / 2);
  // Half the line width, at right angles to the line. From (0, 0) to (10, 0) at width 2 it is (0,
  // 1), so the quad spans y from -1 to 1 and the ends are not extended.
  const Vec2 side{-along.y, along.x};
  _shapes.push_back({{from - side, to - side, to + side, from + side}, color});
}

void DrawNode::drawPoint(Vec2 point, float size, Color color) {
  _shapes.push_back({Quad::of({}, Rect::around(point, {size, size})).corners, color});
}

void DrawNode::drawPolygon(std::span<const Vec2> points, Color color) {
  // The remainder joins the last point to the first. With no points the loop does not run.
  for (std::size_t i = 0; i < points.size(); ++i) drawLine(points[i], points[(i + 1) % points.size()], color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> points, Color color) {
  // A fan of triangles around the first point, each a quad with its last corner doubled. Five
  // points give three triangles; fewer than three give nothing.
  for (std::size_t i = 2; i < points.size(); ++i)
    _shapes.push_back({{points[0], points[i - 1], points[i], points[i]}, color});
}

void DrawNode::drawCircle(Vec2 center, float radius, int segments, Color color) {
  drawPolygon(makeCircle(center, radius, segments), color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, int segments, Color color) {
  drawSolidPolygon(makeCircle(center, radius, segments), color);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
  for (const Shape& shape : _shapes) {
    Quad quad{.corners = shape.corners};
    for (Vec2& corner : quad.corners) corner = state.transform.apply(corner);
    renderer.draw(nullptr, quad, {.tint = shape.color * state.tint});
  }
}

}  // namespace engine
