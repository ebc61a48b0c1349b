/*
 * Reduces contacts between fixtures to contacts between bodies, and answers questions about
 * contacts, rays and areas. The begin handler adds the other body to _touches and the end handler
 * takes one entry out, so a body stands there once for each counted fixture contact still open.
 * The first entry in and the last one out call the hooks; a category in the begin or end mask
 * calls them for further fixtures too.
 */
#include <algorithm>

#include "game/components/PhysicsComponent.h"
#include "game/physics/GetObjectByRect.h"
#include "game/physics/PhysicsUnits.h"

void PhysicsComponent::handlerBeginContact(b2Fixture* other, b2Contact* contact) {
  // Has to be asked before the push, which would make the answer true for any body. If two
  // fixtures of one body arrive, only the first counts as the start, unless the mask lets the
  // second through.
  const bool isFirst = !isTouching(other->GetBody());
  _touches.push_back(other->GetBody());
  if (isFirst || (categoryOf(other) & _beginContactMask)) onBeginContact(other, contact);
}

void PhysicsComponent::handlerEndContact(b2Fixture* other, b2Contact* contact) {
  const auto touch = std::ranges::find(_touches, other->GetBody());
  const bool wasCounted = touch != _touches.end();
  // Takes out one entry, not all of them: with two entries for a body, the first end leaves one
  // and isLast stays false. An end with no entry is never the last, but can still pass by the
  // mask.
  if (wasCounted) _touches.erase(touch);
  const bool isLast = wasCounted && !isTouching(other->GetBody());
  if (isLast || (categoryOf(other) & _endContactMask)) onEndContact(other, contact);
}

void PhysicsComponent::handlerPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) {
  onPreSolve(other, contact, oldManifold);
}

void PhysicsComponent::handlerPostSolve(b2Fixture* other, b2Contact* contact, const b2ContactImpulse* impulse) {
  onPostSolve(other, contact, impulse);
}

bool PhysicsComponent::isTouching(const b2Body* other) const {
  return std::ranges::find(_touches, other) != _touches.end();
}

b2Fixture* PhysicsComponent::getContactMe(b2Contact* contact) const {
  return contact->GetFixtureA()->GetBody() == _body ? contact->GetFixtureA() : contact->GetFixtureB();
}

b2Fixture* PhysicsComponent::getContactOther(b2Contact* contact) const {
  return contact->GetFixtureA()->GetBody() == _body ? contact->GetFixtureB() : contact->GetFixtureA();
}

Vec2 PhysicsComponent::getContactManifoldVector(b2Contact* contact) const {
  // Without points, as with a sensor, Box2D leaves the world manifold unfilled, so it must not be
  // read.
  if (contact->GetManifold()->pointCount == 0) return {};
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  const Vec2 normal{manifold.normal.x, manifold.normal.y};
  // Box2D's normal points from fixture A to fixture B. Turning it when this body is B makes the
  // result point from this body to the other.
  return getContactMe(contact) == contact->GetFixtureA() ? normal : -normal;
}

Vec2 PhysicsComponent::getGlobalContactPoint(b2Contact* contact) {
  const int count = contact->GetManifold()->pointCount;
  if (count == 0) return {};
  b2WorldManifold manifold;
  contact->GetWorldManifold(&manifold);
  // With two points this is their midpoint; with one, both terms are points[0] and the average is
  // that point.
  return (toPixels(manifold.points[0]) + toPixels(manifold.points[count - 1])) / 2;
}

b2Fixture* PhysicsComponent::rayCastObject(Vec2 from, Vec2 to, int mask) {
  _rayCaster.mask = mask;
  return _rayCaster.RayCast(_world, from, to);
}

b2Fixture* PhysicsComponent::findFixture(const Rect& area, int mask,
                                         const std::function<bool(b2Fixture*)>& accept) const {
  b2Fixture* found = nullptr;
  const auto consider = [&](b2Fixture* fixture) {
    // The caller's test runs last, on fixtures of other bodies that match the mask; an empty one
    // accepts them all.
    if (fixture->GetBody() != _body && (categoryOf(fixture) & mask) && (!accept || accept(fixture))) found = fixture;
    return !found;
  };
  GetObjectByRect probe;
  probe.callback = std::cref(consider);
  probe.query(_world, area);
  return found;
}
