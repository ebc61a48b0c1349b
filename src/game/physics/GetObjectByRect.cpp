/*
 * Turns a pixel rectangle into a Box2D area query in metres; with a null world, nothing is
 * reported.
 */
#include "game/physics/GetObjectByRect.h"

#include <box2d/b2_collision.h>

#include "game/physics/GamePhysicsWorld.h"
#include "game/physics/PhysicsUnits.h"

void GetObjectByRect::query(const GamePhysicsWorld* world, const Rect& rect) {
  if (world) world->QueryAABB(this, {toMetres(rect.origin()), toMetres(Vec2{rect.maxX(), rect.maxY()})});
}
