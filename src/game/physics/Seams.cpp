#include "game/physics/Seams.h"

#include <box2d/b2_contact.h>

#include "game/physics/Fixtures.h"
#include "game/physics/PhysicsUnits.h"

namespace {
constexpr float kFlush = toMetres(1);  // a corner this near to a surface is part of it
constexpr float kSimilar = 0.5f;       // the cosine of the widest angle between a surface and a corner hidden in it

/// The plane along which a polygon touches a circle, in the world.
struct Surface {
  b2Vec2 point;
  b2Vec2 normal;
};

bool isPolygonOnCircle(b2Contact* contact) {
  return contact->GetFixtureA()->GetType() == b2Shape::e_polygon &&
         contact->GetFixtureB()->GetType() == b2Shape::e_circle;
}

// Evaluated anew, since a step brings its contacts up to date one by one.
std::optional<Surface> surfaceOf(b2Contact* contact) {
  const b2Transform& ground = contact->GetFixtureA()->GetBody()->GetTransform();
  b2Manifold manifold;
  contact->Evaluate(&manifold, ground, contact->GetFixtureB()->GetBody()->GetTransform());
  if (manifold.pointCount == 0) return {};
  return Surface{b2Mul(ground, manifold.localPoint), b2Mul(ground.q, manifold.localNormal)};
}

float heightAbove(const Surface& surface, b2Vec2 point) { return b2Dot(point - surface.point, surface.normal); }
}  // namespace

void smoothSeam(b2Contact* contact) {
  if (!isPolygonOnCircle(contact)) return;
  const std::optional<Surface> own = surfaceOf(contact);
  if (!own) return;
  b2Fixture* circle = contact->GetFixtureB();
  const b2Vec2 centre = circle->GetBody()->GetWorldPoint(static_cast<b2CircleShape*>(circle->GetShape())->m_p);
  const b2Vec2 touch = centre - heightAbove(*own, centre) * own->normal;
  if (b2Distance(touch, own->point) > b2_linearSlop) return;  // on a face, not on a corner

  for (b2ContactEdge* edge = circle->GetBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact* beside = edge->contact;
    if (beside == contact || beside->GetFixtureB() != circle || !isPolygonOnCircle(beside)) continue;
    if (!isGround(beside->GetFixtureA()) || beside->GetFixtureA()->IsSensor()) continue;
    const std::optional<Surface> surface = surfaceOf(beside);
    if (!surface || b2Dot(surface->normal, own->normal) < kSimilar) continue;
    if (heightAbove(*surface, centre) < heightAbove(*own, centre) && std::abs(heightAbove(*surface, touch)) < kFlush) {
      contact->GetManifold()->localNormal = contact->GetFixtureA()->GetBody()->GetLocalVector(surface->normal);
      return;
    }
  }
}
