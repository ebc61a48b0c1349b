/*
 * Steps a Box2D world in slices and passes its contact events to the owners of both bodies. Bodies
 * must not change while Box2D is at work, so a flag marks that time: creation is then refused and
 * destruction queued. Lazy updates run once both sides have heard of an event, still within the
 * blocked time, while actions wait until the step is over. Disabling the world silences the
 * handlers and skips the tasks still waiting.
 */
#include "game/physics/GamePhysicsWorld.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "game/physics/BodyOwner.h"

namespace {
constexpr float kGravity = -50;   // m/s²
constexpr float kSlice = 0.025f;  // s
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
}  // namespace

GamePhysicsWorld::GamePhysicsWorld() {
  retain();
  _default = this;
  initPhysics();
}

GamePhysicsWorld::~GamePhysicsWorld() {
  if (_default == this) _default = nullptr;
  // Disabled before the members are told, so that whatever they ask of the world in response does
  // nothing.
  _enabled = false;
  dismissMembers();
}

void GamePhysicsWorld::initPhysics() {
  dismissMembers();
  // Queued actions may hold bodies of the old world, which is destroyed on the next line.
  _actions.clear();
  _world = std::make_unique<b2World>(b2Vec2(0, kGravity));
  _world->SetAllowSleeping(false);
  _world->SetContinuousPhysics(true);
  _world->SetContactListener(this);
}

void GamePhysicsWorld::dismissMembers() {
  // The list is emptied before anyone is told, so a member that removes itself in response does
  // not disturb the loop.
  for (BodyOwner* member : std::exchange(_members, {})) member->setPhysicsWorld(nullptr);
}

void GamePhysicsWorld::destroyWorld() {
  _running = false;
  // The exchange lets a second call pass without releasing the reference twice.
  if (std::exchange(_enabled, false)) release();
}

void GamePhysicsWorld::update(float dt) {
  // A handler or an action may end the world during a slice; this reference keeps the object alive
  // until the loop is done.
  const engine::RefPtr keepAlive(this);
  // A dt of 0.06 is run as 0.025, 0.025 and 0.01, with the actions run after each slice.
  while (dt > kSlice) {
    step(kSlice);
    dt -= kSlice;
  }
  step(dt);
}

void GamePhysicsWorld::step(float dt) {
  if (!_enabled || !_running) return;
  runBlocked([this, dt] { _world->Step(dt, kVelocityIterations, kPositionIterations); });
  runAll(_actions);
}

void GamePhysicsWorld::runBlocked(const Task& change) {
  const engine::RefPtr keepAlive(this);
  _blocked = true;
  change();
  _blocked = false;
}

void GamePhysicsWorld::runAll(std::vector<Task>& tasks) const {
  // The size is read anew each time, so a task added by another runs in the same round, and a task
  // that disables the world stops the rest.
  for (std::size_t i = 0; i < tasks.size() && _enabled; ++i) {
    const Task task = std::move(tasks[i]);  // it may add to the list
    task();
  }
  tasks.clear();
}

void GamePhysicsWorld::addAction(Task action) {
  if (_enabled) _actions.push_back(std::move(action));
}

void GamePhysicsWorld::addLazyUpdate(Task update) {
  if (_enabled) _lazyUpdates.push_back(std::move(update));
}

b2Body* GamePhysicsWorld::CreateBody(const b2BodyDef* definition) {
  return _enabled && !_blocked ? _world->CreateBody(definition) : nullptr;
}

void GamePhysicsWorld::DestroyBody(b2Body* body) {
  // Box2D cannot destroy a body while it is locked, so the call is repeated as an action after the
  // step.
  if (_blocked) {
    addAction([this, body] { DestroyBody(body); });
  } else if (_enabled) {
    // Destroying a body ends its contacts at once, and the handlers called for that must find the
    // world blocked.
    runBlocked([this, body] { _world->DestroyBody(body); });
  }
}

void GamePhysicsWorld::RayCast(b2RayCastCallback* callback, const b2Vec2& from, const b2Vec2& to) const {
  // Box2D asserts that a ray has a length.
  if (_enabled && (to - from).LengthSquared() > 0) _world->RayCast(callback, from, to);
}

void GamePhysicsWorld::QueryAABB(b2QueryCallback* callback, const b2AABB& box) const {
  if (_enabled) _world->QueryAABB(callback, box);
}

BodyOwner* GamePhysicsWorld::listenerOf(b2Fixture* fixture) const {
  return _enabled ? BodyOwner::of(fixture->GetBody()) : nullptr;
}

// Owners are looked up afresh for each side, since the first may have removed either.
template <typename Tell>
void GamePhysicsWorld::tellBothSides(b2Contact* contact, Tell tell) {
  tell(contact->GetFixtureA(), contact->GetFixtureB());
  tell(contact->GetFixtureB(), contact->GetFixtureA());
  runAll(_lazyUpdates);
}

void GamePhysicsWorld::beginContactHandler(b2Fixture* fixture, b2Fixture* other, b2Contact* contact) const {
  if (BodyOwner* owner = listenerOf(fixture); owner && listenerOf(other)) owner->handlerBeginContact(other, contact);
}

void GamePhysicsWorld::endContactHandler(b2Fixture* fixture, b2Fixture* other, b2Contact* contact) const {
  // Unlike at the beginning, the other body needs no owner: one that is about to be destroyed has
  // lost it, and this side must still hear that the contact is over.
  if (BodyOwner* owner = listenerOf(fixture)) owner->handlerEndContact(other, contact);
}

void GamePhysicsWorld::BeginContact(b2Contact* contact) {
  tellBothSides(contact, [&](b2Fixture* fixture, b2Fixture* other) { beginContactHandler(fixture, other, contact); });
}

void GamePhysicsWorld::EndContact(b2Contact* contact) {
  tellBothSides(contact, [&](b2Fixture* fixture, b2Fixture* other) { endContactHandler(fixture, other, contact); });
}

void GamePhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
  tellBothSides(contact, [&](b2Fixture* fixture, b2Fixture* other) {
    if (BodyOwner* owner = listenerOf(fixture)) owner->handlerPreSolve(other, contact, oldManifold);
  });
}

void GamePhysicsWorld::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  tellBothSides(contact, [&](b2Fixture* fixture, b2Fixture* other) {
    if (BodyOwner* owner = listenerOf(fixture)) owner->handlerPostSolve(other, contact, impulse);
  });
}
