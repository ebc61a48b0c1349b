#pragma once

#include <box2d/b2_world_callbacks.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

class BodyOwner;
class b2World;
struct b2AABB;
struct b2BodyDef;

/// The Box2D world of one stage. It tells the owners of bodies about their contacts, and holds back what cannot be done
/// in the middle of a step.
///
/// Make one with `new` and end it with destroyWorld(); it outlives a step that ends it. Main thread only.
class GamePhysicsWorld : public engine::Ref, public b2ContactListener {
 public:
  using Task = std::function<void()>;

  /// Becomes the default world, which every body component constructed from now on joins.
  GamePhysicsWorld();
  ~GamePhysicsWorld() override;

  static GamePhysicsWorld* getPhysicsWorldDefault() { return _default; }

  /// Starts afresh with an empty Box2D world.
  void initPhysics();
  /// Disables the world for good and gives up the creator's reference.
  void destroyWorld();

  /// Steps in short slices, running the queued actions after each.
  void update(float dt);
  void pause() { _running = false; }
  void resume() { _running = true; }
  bool isRunning() const { return _running; }

  /// True wherever a contact handler can be called. Bodies and fixtures must not change then.
  bool isBlocked() const { return _blocked; }
  /// Runs after the next step. A component uses its own addAction(), which lapses with it.
  void addAction(Task action);
  /// From a contact handler: runs as soon as both bodies have heard of that contact.
  void addLazyUpdate(Task update);
  /// Changes bodies or fixtures; only while not blocked. Box2D ends contacts at once, so this blocks as a step does.
  void runBlocked(const Task& change);

  /// Null while the world is blocked or disabled.
  b2Body* CreateBody(const b2BodyDef* definition);
  /// Waits for the end of the step, if need be.
  void DestroyBody(b2Body* body);
  /// In metres. A ray without length finds nothing.
  void RayCast(b2RayCastCallback* callback, const b2Vec2& from, const b2Vec2& to) const;
  void QueryAABB(b2QueryCallback* callback, const b2AABB& box) const;
  /// For walking the bodies, and for debug drawing.
  b2World* getBox2DWorld() const { return _world.get(); }

  /// Members are told when the world ends, whether or not they have a body.
  void addMember(BodyOwner* owner) { _members.push_back(owner); }
  void removeMember(BodyOwner* owner) { std::erase(_members, owner); }

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
  /// Tell only the owner of `fixture`. A contact begins only between two owned bodies.
  void beginContactHandler(b2Fixture* fixture, b2Fixture* other, b2Contact* contact) const;
  void endContactHandler(b2Fixture* fixture, b2Fixture* other, b2Contact* contact) const;

 private:
  void step(float dt);
  void runAll(std::vector<Task>& tasks) const;
  void dismissMembers();
  BodyOwner* listenerOf(b2Fixture* fixture) const;
  template <typename Tell>
  void tellBothSides(b2Contact* contact, Tell tell);

  static inline GamePhysicsWorld* _default = nullptr;

  std::unique_ptr<b2World> _world;
  bool _blocked = false;
  bool _running = true;
  bool _enabled = true;
  std::vector<Task> _actions;
  std::vector<Task> _lazyUpdates;
  std::vector<BodyOwner*> _members;
};
