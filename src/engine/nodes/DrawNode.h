#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Keeps lines and plain shapes, and draws them until it is cleared.
class DrawNode : public Node {
 public:
  explicit DrawNode(float lineWidth = 2) : _lineWidth(lineWidth) {}

  void clear() { _shapes.clear(); }
  void drawLine(Vec2 from, Vec2 to, Color color);
  /// A square of that side.
  void drawPoint(Vec2 point, float size, Color color);
  /// A closed outline.
  void drawPolygon(std::span<const Vec2> points, Color color);
  /// The polygon must be convex.
  void drawSolidPolygon(std::span<const Vec2> points, Color color);
  void drawCircle(Vec2 center, float radius, int segments, Color color);
  void drawSolidCircle(Vec2 center, float radius, int segments, Color color);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Shape {
    std::array<Vec2, 4> corners;
    Color color;
  };

  float _lineWidth;
  std::vector<Shape> _shapes;
};

}  // namespace engine
