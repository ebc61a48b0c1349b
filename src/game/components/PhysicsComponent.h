#pragma once

#include <box2d/b2_contact.h>

#include <functional>
#include <vector>

#include "game/components/BaseComponent.h"
#include "game/physics/BodyOwner.h"
#include "game/physics/Fixtures.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/physics/RayCastObject.h"

/// Gives its node one body in the stage's world, and speaks pixels and degrees to the rest of the game.
///
/// Every operation is safe anywhere: without a body it does nothing, and what Box2D forbids in a contact handler waits
/// for the end of the step. So change the body through these, and use getBody() for reading.
///
/// Whoever keeps another body, fixture or contact forgets it in onEndContact(), which comes before Box2D frees it.
class PhysicsComponent : public BaseComponent, public BodyOwner {
 public:
  static constexpr std::string_view kName = "PhysicsComponent";

  PhysicsComponent();
  ~PhysicsComponent() override;

  /// The component that owns a body, if it is a T. Null once it has destroyed the body or its node has been removed.
  template <typename T = PhysicsComponent>
  static T* of(b2Body* body) {
    return dynamic_cast<T*>(BodyOwner::of(body));
  }
  template <typename T = PhysicsComponent>
  static T* of(b2Fixture* fixture) {
    return of<T>(fixture->GetBody());
  }
  /// The T on the node that a fixture belongs to, or null: `siblingOf<PlayerState>(other)`.
  template <typename T>
  static T* siblingOf(b2Fixture* fixture) {
    const PhysicsComponent* physics = of(fixture);
    return physics ? physics->sibling<T>() : nullptr;
  }

  b2Body* getBody() const { return _body; }
  GamePhysicsWorld* getWorld() const { return _world; }
  void setPhysicsWorld(GamePhysicsWorld* world) override;
  /// Makes the body: static, at the origin, without shapes.
  virtual b2Body* initBody();
  /// From this moment the component hears of no contact.
  virtual void destroyBody();
  /// Runs after the next step, unless the component has been removed by then. So the action may capture `this`.
  void addAction(std::function<void()> action);

  /// Shapes have no friction and no density. Null for one that Box2D cannot take, or that has to wait for the step.
  b2Fixture* addBoxShape(float width, float height, Vec2 centre = {});
  b2Fixture* addCircleShape(float radius, Vec2 centre = {});
  b2Fixture* addPolygonShape(const std::vector<Vec2>& points);
  /// Top circle, bottom circle and box; only the first unless it is taller than wide.
  std::vector<b2Fixture*> addCapsuleShape(float width, float height, Vec2 centre = {});
  /// Does nothing for a fixture that is not, or no longer, this body's.
  void removeShape(b2Fixture* fixture);
  void removeAllShape();

  /// These hold for the fixtures there are and for those to come.
  void setCategoryBits(std::uint16_t bits);
  void setMaskBits(std::uint16_t bits);
  void setBodySensor(bool sensor);
  std::uint16_t getCategoryBits() const { return _categoryBits; }
  std::uint16_t getMaskBits() const { return _maskBits; }

  void setBodyType(b2BodyType type);
  void setFixedRotation(bool fixed);
  /// Continuous collision against moving bodies too.
  void setBullet(bool bullet);
  /// In kg; 1 unless set. It lasts through changes of type and shape.
  void setMass(float mass);
  void setGravityScale(float scale);
  /// -1 without a body.
  float getGravityScale() const { return _body ? _body->GetGravityScale() : -1; }
  virtual void setActive(bool active);
  bool isActive() const { return _body && _body->IsEnabled(); }

  /// Acts on the centre of mass, whatever the point.
  void applyForce(Vec2 force, Vec2 point = {});
  void applyImpulse(Vec2 impulse, Vec2 point);
  void applyTorque(float torque);
  virtual void setVelocity(Vec2 velocity);
  void setVelocityX(float x) { setVelocity({x, getVelocity().y}); }
  void setVelocityY(float y) { setVelocity({getVelocity().x, y}); }
  Vec2 getVelocity() const;
  /// Radians a second, counter-clockwise.
  void setAngularVelocity(float velocity);

  Vec2 getPosition() const;
  /// The body's angles are degrees counter-clockwise, unlike the node's.
  float getRotation() const;
  virtual void setBodyTransform(Vec2 position, float angle);
  /// Moves the body to the node.
  virtual void updatePhysicsTransform();
  /// Moves the node to the body.
  virtual void updateNodeTransform();
  bool checkOwnerInScreen() const;

  b2Fixture* getContactMe(b2Contact* contact) const;
  b2Fixture* getContactOther(b2Contact* contact) const;
  /// The unit normal from this body towards the other; zero for a contact without points, such as a sensor's.
  Vec2 getContactManifoldVector(b2Contact* contact) const;
  /// The middle of the contact's points; zero if it has none.
  static Vec2 getGlobalContactPoint(b2Contact* contact);
  /// Whether a contact with that body has begun and not ended.
  bool isTouching(const b2Body* other) const;

  /// A fixture of one of the categories on the ray, not always the nearest.
  b2Fixture* rayCastObject(Vec2 from, Vec2 to, int mask);
  /// The first fixture of another body that is in one of the categories, has its padded box in `area` and is accepted.
  b2Fixture* findFixture(const Rect& area, int mask, const std::function<bool(b2Fixture*)>& accept = {}) const;

  void handlerBeginContact(b2Fixture* other, b2Contact* contact) final;
  void handlerEndContact(b2Fixture* other, b2Contact* contact) final;
  void handlerPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) final;
  void handlerPostSolve(b2Fixture* other, b2Contact* contact, const b2ContactImpulse* impulse) final;

 protected:
  void lazyInit() override { PhysicsComponent::initBody(); }
  /// An override calls this one.
  void onDetach() override { destroyBody(); }

  /// The first and the last touch of another body; every touch for the categories in the two masks below.
  virtual void onBeginContact(b2Fixture* /*other*/, b2Contact*) {}
  virtual void onEndContact(b2Fixture* /*other*/, b2Contact*) {}
  /// Every step for every touch. Here, as at the end of a contact, the other body may have no component.
  virtual void onPreSolve(b2Fixture* /*other*/, b2Contact*, const b2Manifold* /*oldManifold*/) {}
  virtual void onPostSolve(b2Fixture* /*other*/, b2Contact*, const b2ContactImpulse*) {}

  /// For a change that has no operation above: makes it now, or after the step if the body is still there.
  void changeBody(const std::function<void(b2Body&)>& change);

  std::uint16_t _beginContactMask = 0;
  std::uint16_t _endContactMask = 0;
  RayCastObject _rayCaster;

 private:
  bool isBlocked() const { return _world && _world->isBlocked(); }
  template <typename Use>
  void useBody(Use use);
  template <typename Shape>
  b2Fixture* addShape(const Shape& shape);
  void restoreMass();
  void changeFilters(std::uint16_t b2Filter::*field, std::uint16_t bits);

  GamePhysicsWorld* _world = nullptr;
  b2Body* _body = nullptr;
  bool _bodyAwaited = false;  // asked for during a step
  bool _sensor = false;
  std::uint16_t _categoryBits = 0;
  std::uint16_t _maskBits = 0;
  float _mass = 1;
  std::vector<const b2Body*> _touches;  // the other body of each contact that has begun
};
