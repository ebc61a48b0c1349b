/*
 * Draws the physics world by letting Box2D call back into this layer. On each visit the layer
 * empties its draw node and asks the world for its shapes; Box2D answers through the Draw methods,
 * which convert metres to pixels and fill the node. The node is a child, so the ordinary visit
 * then renders it.
 */
#include "game/physics/PhysicsDebugLayer.h"

#include <box2d/b2_world.h>

#include <algorithm>

#include "game/physics/PhysicsUnits.h"

namespace {
constexpr int kCircleSegments = 16;
constexpr float kAxisLength = 0.4f;  // m

Color toColor(const b2Color& color) {
  // Levels must lie between 0 and 1. The cast drops the fraction, so 0.5 becomes 127 and 1 becomes
  // 255.
  const auto channel = [](float level) { return static_cast<std::uint8_t>(level * UINT8_MAX); };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::vector<Vec2> outline(const b2Vec2* vertices, int count) {
  std::vector<Vec2> points(count);
  std::transform(vertices, vertices + count, points.begin(), toPixels);
  return points;
}
}  // namespace

bool PhysicsDebugLayer::init(b2World* world) {
  _world = world;
  _drawNode = createChild<engine::DrawNode>();
  SetFlags(e_shapeBit);
  // The world keeps this bare pointer and calls through it in DebugDraw(), so the layer must still
  // exist whenever that runs.
  _world->SetDebugDraw(this);
  return true;
}

void PhysicsDebugLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
  _drawNode->clear();
  // This has to stand between the clearing and Node::visit(): later, the child would be rendered
  // empty; without the clearing, the shapes of past frames would pile up.
  _world->DebugDraw();
  Node::visit(renderer, parent);
}

void PhysicsDebugLayer::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  _drawNode->drawPolygon(outline(vertices, count), toColor(color));
}

void PhysicsDebugLayer::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
  _drawNode->drawSolidPolygon(outline(vertices, count), toColor(color));
}

void PhysicsDebugLayer::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
  _drawNode->drawCircle(toPixels(center), radius * kPixelsPerMetre, kCircleSegments, toColor(color));
  // The line marks the radius. It points right in the world whatever the body's angle, as no axis
  // is passed in.
  DrawSegment(center, center + b2Vec2(radius, 0), color);
}

void PhysicsDebugLayer::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&, const b2Color& color) {
  _drawNode->drawSolidCircle(toPixels(center), radius * kPixelsPerMetre, kCircleSegments, toColor(color));
}

void PhysicsDebugLayer::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
  _drawNode->drawLine(toPixels(from), toPixels(to), toColor(color));
}

void PhysicsDebugLayer::DrawTransform(const b2Transform& transform) {
  DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
  DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void PhysicsDebugLayer::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
  _drawNode->drawPoint(toPixels(point), size * kPixelsPerMetre, toColor(color));
}

void PhysicsDebugLayer::DrawAABB(const b2AABB& box, const b2Color& color) {
  const b2Vec2 low = box.lowerBound;
  const b2Vec2 high = box.upperBound;
  // The corners go round the box in order, since the polygon's edges join neighbours.
  const std::array<b2Vec2, 4> corners{low, {high.x, low.y}, high, {low.x, high.y}};
  DrawPolygon(corners.data(), corners.size(), color);
}

void PhysicsDebugLayer::DrawString(int, int, const char*, ...) {}
