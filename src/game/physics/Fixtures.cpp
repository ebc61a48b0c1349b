/*
 * Converts pixel sizes and points into Box2D shapes in metres, and tests a fixture against a pixel
 * rectangle. A polygon is first checked for count and range, then loses near-duplicate points, and
 * is reduced to its convex hull before Box2D sees it.
 */
#include "game/physics/Fixtures.h"

#include <algorithm>

#include "game/physics/PhysicsUnits.h"

namespace {
constexpr float kWeldDistance = 0.5f;  // px; wider than Box2D's own, so that it welds nothing more
constexpr float kMinThickness = 0.5f;  // px
constexpr float kMaxCoordinate = 1e6f;

// A coordinate that is not a number fails the comparison too, and so is refused.
bool isSane(Vec2 point) { return std::abs(point.x) < kMaxCoordinate && std::abs(point.y) < kMaxCoordinate; }

/// Whether `middle` stands clear of the line between its neighbours, on the outside of a counter-clockwise outline.
bool isCorner(Vec2 before, Vec2 middle, Vec2 after) {
  // The cross product with a unit vector is the distance from the line. Between (0, 0) and (10,
  // 0), the point (5, -2) gives 2 and is a corner; (5, -0.3) gives 0.3 and is dropped, and a point
  // on the inner side gives a negative value.
  return (middle - before).cross((after - before).normalized()) > kMinThickness;
}

std::vector<Vec2> welded(const std::vector<Vec2>& points) {
  std::vector<Vec2> distinct;
  for (const Vec2 point : points) {
    const auto isNear = [point](Vec2 other) { return point.distance(other) < kWeldDistance; };
    // The first point of a cluster stays, so the order of the input decides which one survives.
    if (std::ranges::none_of(distinct, isNear)) distinct.push_back(point);
  }
  return distinct;
}

/// Counter-clockwise: the lower side from left to right, then the upper side back.
std::vector<Vec2> convexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  std::vector<Vec2> hull;
  for (int side = 0; side < 2; ++side) {
    // Points before this index belong to the finished side and must not be popped while the second
    // is built.
    const std::size_t start = hull.size();
    for (const Vec2 point : points) {
      while (hull.size() >= start + 2 && !isCorner(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
      hull.push_back(point);
    }
    // The last point of each side is the first of the other, and would otherwise appear twice.
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}
}  // namespace

b2PolygonShape makeBox(Size size, Vec2 centre) {
  b2PolygonShape box;
  // SetAsBox takes half sizes, hence the division.
  box.SetAsBox(toMetres(size.width / 2), toMetres(size.height / 2), toMetres(centre), 0);
  return box;
}

b2CircleShape makeCircle(float radius, Vec2 centre) {
  b2CircleShape circle;
  circle.m_radius = toMetres(radius);
  circle.m_p = toMetres(centre);
  return circle;
}

std::optional<b2PolygonShape> makePolygon(const std::vector<Vec2>& points) {
  // Points are counted before welding, so too many are refused even if some coincide.
  if (points.empty() || points.size() > b2_maxPolygonVertices || !std::ranges::all_of(points, isSane)) return {};
  std::vector<b2Vec2> vertices;
  for (const Vec2 corner : convexHull(welded(points))) vertices.push_back(toMetres(corner));
  // Points on one line leave a hull of two, which has no area.
  if (vertices.size() < 3 || vertices.size() > b2_maxPolygonVertices) return {};
  b2PolygonShape polygon;
  polygon.Set(vertices.data(), static_cast<int>(vertices.size()));
  return polygon;
}

bool overlaps(const b2Fixture* fixture, const Rect& rect) {
  // The box is built around the origin and moved into place by the transform below.
  const b2PolygonShape box = makeBox(rect.size(), {});
  const b2Transform place(toMetres(rect.center()), b2Rot(0));
  return b2TestOverlap(fixture->GetShape(), 0, &box, 0, fixture->GetBody()->GetTransform(), place);
}
