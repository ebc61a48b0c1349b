#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <vector>

#include "game/core/Prelude.h"
#include "game/physics/PhysicsCategory.h"

// Shapes from pixels, and questions about fixtures.

inline std::uint16_t categoryOf(const b2Fixture* fixture) { return fixture->GetFilterData().categoryBits; }
inline bool isHero(const b2Fixture* fixture) { return categoryOf(fixture) == PhysicsCategory::Player; }
inline bool isEnemy(const b2Fixture* fixture) { return categoryOf(fixture) == PhysicsCategory::Enemy; }
inline bool isGround(const b2Fixture* fixture) { return categoryOf(fixture) == PhysicsCategory::Ground; }

b2PolygonShape makeBox(Size size, Vec2 centre);
b2CircleShape makeCircle(float radius, Vec2 centre);
/// The convex hull of the points. Nothing for more than eight, or for points that enclose no area.
std::optional<b2PolygonShape> makePolygon(const std::vector<Vec2>& points);

/// Whether the shape itself, and not just its bounding box, reaches into the rectangle.
bool overlaps(const b2Fixture* fixture, const Rect& rect);
