/*
 * Casts a ray through the world and keeps what its own callback records; the pixel form converts
 * and hands over to the metre form.
 */
#include "game/physics/RayCastObject.h"

#include "game/physics/Fixtures.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/physics/PhysicsUnits.h"

b2Fixture* RayCastObject::RayCast(const GamePhysicsWorld* world, const b2Vec2& from, const b2Vec2& to) {
  // Cleared first, so that a reused probe or a null world does not answer with an earlier hit.
  result = nullptr;
  if (world) world->RayCast(this, from, to);
  return result;
}

b2Fixture* RayCastObject::RayCast(const GamePhysicsWorld* world, Vec2 from, Vec2 to) {
  return RayCast(world, toMetres(from), toMetres(to));
}

float RayCastObject::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
  if (callback) return callback(fixture, point, normal, fraction);
  if (!result && (categoryOf(fixture) & mask)) result = fixture;
  return result ? kIgnore : kGoOn;
}
