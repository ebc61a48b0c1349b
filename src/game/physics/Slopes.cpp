/*
 * Predicts the height of a round foot after a sideways move, without moving the body. The foot's
 * present contacts supply the candidate grounds; each is tested against the foot at its future
 * place, and the highest rise wins.
 */
#include "game/physics/Slopes.h"

#include <box2d/b2_contact.h>

#include <algorithm>
#include <limits>

#include "game/physics/Fixtures.h"
#include "game/physics/PhysicsUnits.h"

namespace {
constexpr float kReach = toMetres(8);  // more than a tick's run
constexpr float kWalkableNormalY = 0.5f;

/// In metres, for a ground that faces up and is within reach of the foot.
std::optional<float> riseOnto(b2Fixture* ground, const b2CircleShape& foot, const b2Transform& footPlace) {
  if (!isGround(ground) || ground->IsSensor() || ground->GetType() != b2Shape::e_polygon) return {};
  const b2Transform& place = ground->GetBody()->GetTransform();
  b2CircleShape feeler = foot;
  // The wider circle also finds a ground up to 0.25 m below the foot, as when the hero runs
  // downhill. The gap is still measured from the real radius.
  feeler.m_radius += kReach;
  b2Manifold manifold;
  b2CollidePolygonAndCircle(&manifold, static_cast<b2PolygonShape*>(ground->GetShape()), place, &feeler, footPlace);
  if (manifold.pointCount == 0) return {};
  const b2Vec2 normal = b2Mul(place.q, manifold.localNormal);
  const float gap = b2Dot(b2Mul(footPlace, foot.m_p) - b2Mul(place, manifold.localPoint), normal) - foot.m_radius;
  if (normal.y <= kWalkableNormalY || gap < -kReach) return {};
  // Dividing by normal.y turns a distance along the normal into a vertical one. With a gap of -0.1
  // and a normal.y of 0.8, the rise is 0.105 / 0.8 = 0.131 m, about 4.2 px.
  return (b2_linearSlop - gap) / normal.y;  // bodies rest that far apart
}
}  // namespace

std::optional<float> riseAlongSlope(b2Fixture* foot, float run) {
  b2Transform ahead = foot->GetBody()->GetTransform();
  ahead.p.x += toMetres(run);
  float highest = std::numeric_limits<float>::lowest();
  bool nearSlope = false;
  for (b2ContactEdge* edge = foot->GetBody()->GetContactList(); edge; edge = edge->next) {
    if (edge->contact->GetFixtureB() != foot) continue;
    b2Fixture* ground = edge->contact->GetFixtureA();
    if (const std::optional rise = riseOnto(ground, *static_cast<b2CircleShape*>(foot->GetShape()), ahead)) {
      // A ground without friction can set the height but cannot bring about an answer by itself.
      highest = std::max(highest, *rise);
      nearSlope |= ground->GetFriction() > 0;
    }
  }
  return nearSlope ? std::optional(highest * kPixelsPerMetre) : std::nullopt;
}
