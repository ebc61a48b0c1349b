/*
 * Owns one Box2D body and converts between its metres and radians and the game's pixels and
 * degrees. While the world is blocked, changes are queued through addAction() and run later.
 * Operations that Box2D allows at any time go straight to the body through useBody(), and the rest
 * go through changeBody(), which also restores the mass.
 */
#include "game/components/PhysicsComponent.h"

#include "engine/scene/Director.h"
#include "game/physics/PhysicsUnits.h"

PhysicsComponent::PhysicsComponent() { PhysicsComponent::setPhysicsWorld(GamePhysicsWorld::getPhysicsWorldDefault()); }

PhysicsComponent::~PhysicsComponent() {
  PhysicsComponent::destroyBody();
  if (_world) _world->removeMember(this);
}

void PhysicsComponent::setPhysicsWorld(GamePhysicsWorld* world) {
  if (world == _world) return;
  // Must come before _world changes, because the body has to be destroyed by the world that made
  // it.
  destroyBody();
  if (_world) _world->removeMember(this);
  _world = world;
  if (_world) _world->addMember(this);
}

b2Body* PhysicsComponent::initBody() {
  if (_body || !_world) return _body;
  _bodyAwaited = isBlocked();
  if (_bodyAwaited) {
    addAction([this] {
      // destroyBody() clears the flag, so a body given up in the meantime is not made after all.
      if (_bodyAwaited) PhysicsComponent::initBody();
    });
    return nullptr;
  }
  const b2BodyDef definition;
  _body = _world->CreateBody(&definition);
  if (_body) assign(_body, this);
  return _body;
}

void PhysicsComponent::destroyBody() {
  _bodyAwaited = false;
  if (!_body) return;
  _touches.clear();
  // Touches and owner go first, since Box2D reports the end of contacts from within DestroyBody()
  // and this component must not hear of them.
  assign(_body, nullptr);
  _world->DestroyBody(std::exchange(_body, nullptr));
}

void PhysicsComponent::addAction(std::function<void()> action) {
  if (!_world) return;
  // The reference keeps the component alive until the action has run, even if its node drops it.
  _world->addAction([self = RefPtr(this), action = std::move(action)] {
    if (self->isAttached()) action();
  });
}

void PhysicsComponent::changeBody(const std::function<void(b2Body&)>& change) {
  if (isBlocked()) {
    // Calls itself again later, so the body is looked up at that time and may be gone by then.
    addAction([this, change] { changeBody(change); });
  } else if (b2Body* body = _body) {
    _world->runBlocked([&] { change(*body); });
    restoreMass();
  }
}

// Box2D works the mass out again from the densities after most changes. Ours are 0, and a body of mass 0 never falls.
void PhysicsComponent::restoreMass() {
  if (!_body || _body->GetType() != b2_dynamicBody || _body->GetMass() > 0) return;
  const b2MassData mass{_mass, b2Vec2_zero, 0};
  _body->SetMassData(&mass);
}

/// For what Box2D allows at any time.
template <typename Use>
void PhysicsComponent::useBody(Use use) {
  if (_body) {
    use(*_body);
  } else if (_bodyAwaited) {
    // The body is still to come, so the change waits as well instead of being lost.
    changeBody(use);
  }
}

void PhysicsComponent::setBodyType(b2BodyType type) {
  changeBody([type](b2Body& body) { body.SetType(type); });
}

void PhysicsComponent::setFixedRotation(bool fixed) {
  changeBody([fixed](b2Body& body) { body.SetFixedRotation(fixed); });
}

void PhysicsComponent::setBullet(bool bullet) {
  useBody([bullet](b2Body& body) { body.SetBullet(bullet); });
}

void PhysicsComponent::setMass(float mass) {
  _mass = mass;
  // The reset brings the mass to 0, which makes restoreMass() apply the new value. Going from 1 to
  // 5 without it, the old mass above 0 would stay.
  changeBody([](b2Body& body) { body.ResetMassData(); });
}

void PhysicsComponent::setGravityScale(float scale) {
  useBody([scale](b2Body& body) { body.SetGravityScale(scale); });
}

void PhysicsComponent::setActive(bool active) {
  changeBody([active](b2Body& body) { body.SetEnabled(active); });
}

void PhysicsComponent::applyForce(Vec2 force, Vec2) {
  useBody([force](b2Body& body) { body.ApplyForceToCenter(toMetres(force), true); });
}

void PhysicsComponent::applyImpulse(Vec2 impulse, Vec2 point) {
  useBody([=](b2Body& body) { body.ApplyLinearImpulse(toMetres(impulse), toMetres(point), true); });
}

void PhysicsComponent::applyTorque(float torque) {
  useBody([torque](b2Body& body) { body.ApplyTorque(torque, true); });
}

void PhysicsComponent::setVelocity(Vec2 velocity) {
  useBody([velocity](b2Body& body) { body.SetLinearVelocity(toMetres(velocity)); });
}

void PhysicsComponent::setAngularVelocity(float velocity) {
  useBody([velocity](b2Body& body) { body.SetAngularVelocity(velocity); });
}

Vec2 PhysicsComponent::getVelocity() const { return _body ? toPixels(_body->GetLinearVelocity()) : Vec2{}; }

Vec2 PhysicsComponent::getPosition() const { return _body ? toPixels(_body->GetPosition()) : Vec2{}; }

float PhysicsComponent::getRotation() const { return _body ? engine::toDegrees(_body->GetAngle()) : 0; }

void PhysicsComponent::setBodyTransform(Vec2 position, float angle) {
  changeBody([=](b2Body& body) { body.SetTransform(toMetres(position), engine::toRadians(angle)); });
}

void PhysicsComponent::updatePhysicsTransform() {
  // Node angles run clockwise and body angles counter-clockwise: a node at 30 degrees gives a body
  // at -30. updateNodeTransform() negates it back.
  if (getOwner()) PhysicsComponent::setBodyTransform(getOwner()->getPosition(), -getOwner()->getRotation());
}

void PhysicsComponent::updateNodeTransform() {
  if (!_body || !getOwner()) return;
  getOwner()->setPosition(getPosition());
  getOwner()->setRotation(-getRotation());
}

bool PhysicsComponent::checkOwnerInScreen() const {
  const Node* node = getOwner();
  if (!node) return false;
  // The content box is taken to world coordinates and tested against a window-sized rectangle at
  // the origin.
  const Rect box = node->getNodeToWorld().apply(Rect::at({}, node->getContentSize()));
  return box.intersects(Rect::at({}, engine::winSize()));
}
