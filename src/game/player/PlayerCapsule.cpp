/*
 * Builds the hero's three fixtures once and later overwrites their shapes in place. The fixtures
 * are told apart by their order in the list from addCapsuleShape(), and each new shape must have
 * the type of the old.
 */
#include "game/player/PlayerCapsule.h"

#include "game/components/PhysicsComponent.h"

namespace {
constexpr Size kFirstSize{40, 60};

template <typename Shape>
void reshape(b2Fixture* fixture, const Shape& shape) {
  *static_cast<Shape*>(fixture->GetShape()) = shape;
}
}  // namespace

void PlayerCapsule::addTo(PhysicsComponent& physics) {
  const std::vector fixtures = physics.addCapsuleShape(kFirstSize.width, kFirstSize.height);
  _head = fixtures.at(0);
  _foot = fixtures.at(1);
  _middle = fixtures.at(2);
}

void PlayerCapsule::resize(Size size) {
  const float radius = size.width / 2;
  // A size of 40 by 60 gives circles of radius 20 centred at heights 40 and 20, and a 39 by 20 box
  // centred at 30.
  reshape(_head, makeCircle(radius, {0, size.height - radius}));
  reshape(_foot, makeCircle(radius, {0, radius}));
  reshape(_middle, makeBox({size.width - 1, size.height - size.width}, {0, size.height / 2}));
  b2Body* body = _foot->GetBody();
  body->SetTransform(body->GetPosition(), body->GetAngle());  // renews the bounding boxes
}
