/*
 * Builds, removes and refilters the fixtures of the component's body. Adding and removing go
 * through changeBody, while filter bits and the sensor flag are set on the existing fixtures
 * directly. Those settings are also kept in members, from which addShape fills in each new
 * fixture, so they hold for shapes added later and may be set before there is a body.
 */
#include "engine/base/Diagnostics.h"
#include "game/components/PhysicsComponent.h"

template <typename Shape>
b2Fixture* PhysicsComponent::addShape(const Shape& shape) {
  // The shape is captured by value, so the lambda does not depend on the caller's temporary. The
  // bits and the sensor flag are read through this when the lambda runs.
  changeBody([this, shape](b2Body& body) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;
    definition.isSensor = _sensor;
    definition.filter.categoryBits = _categoryBits;
    definition.filter.maskBits = _maskBits;
    body.CreateFixture(&definition);
  });
  // Null means there is no body or it is blocked, so there is no new fixture to name.
  return _body && !isBlocked() ? _body->GetFixtureList() : nullptr;  // the newest comes first
}

b2Fixture* PhysicsComponent::addBoxShape(float width, float height, Vec2 centre) {
  return addShape(makeBox({width, height}, centre));
}

b2Fixture* PhysicsComponent::addCircleShape(float radius, Vec2 centre) { return addShape(makeCircle(radius, centre)); }

b2Fixture* PhysicsComponent::addPolygonShape(const std::vector<Vec2>& points) {
  if (const std::optional polygon = makePolygon(points)) return addShape(*polygon);
  engine::diagnostics::warn("A polygon needs three to eight points that enclose an area");
  return nullptr;
}

std::vector<b2Fixture*> PhysicsComponent::addCapsuleShape(float width, float height, Vec2 centre) {
  // For width 20 and height 50 the offset is 15: circles of radius 10 sit 15 above and below the
  // centre, and a box of 19 by 30 joins them. With equal sides the offset is 0 and one circle is
  // enough.
  const Vec2 toTop{0, (height - width) / 2};
  std::vector fixtures{addCircleShape(width / 2, centre + toTop)};
  if (width < height) {
    fixtures.push_back(addCircleShape(width / 2, centre - toTop));
    fixtures.push_back(addBoxShape(width - 1, height - width, centre));
  }
  // addShape can return null, and callers should get only real fixtures; the list may end up
  // empty.
  std::erase(fixtures, nullptr);
  return fixtures;
}

void PhysicsComponent::removeShape(b2Fixture* fixture) {
  changeBody([fixture](b2Body& body) {
    // The pointer is only compared with the body's own fixtures until it matches, so one that has
    // already gone, or belongs to another body, is ignored.
    b2Fixture* own = body.GetFixtureList();
    while (own && own != fixture) own = own->GetNext();
    if (own) body.DestroyFixture(own);
  });
}

void PhysicsComponent::removeAllShape() {
  changeBody([](b2Body& body) {
    while (b2Fixture* fixture = body.GetFixtureList()) body.DestroyFixture(fixture);
  });
}

void PhysicsComponent::setCategoryBits(std::uint16_t bits) {
  _categoryBits = bits;
  changeFilters(&b2Filter::categoryBits, bits);
}

void PhysicsComponent::setMaskBits(std::uint16_t bits) {
  _maskBits = bits;
  changeFilters(&b2Filter::maskBits, bits);
}

void PhysicsComponent::changeFilters(std::uint16_t b2Filter::*field, std::uint16_t bits) {
  for (b2Fixture* fixture = _body ? _body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
    // Changes one field in a copy, so the rest of the filter survives. SetFilterData also makes
    // Box2D filter the existing contacts again.
    b2Filter filter = fixture->GetFilterData();
    filter.*field = bits;
    fixture->SetFilterData(filter);
  }
}

void PhysicsComponent::setBodySensor(bool sensor) {
  _sensor = sensor;
  for (b2Fixture* fixture = _body ? _body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext()) {
    fixture->SetSensor(sensor);
  }
}
