#pragma once

#include "game/components/PhysicsComponent.h"

class ConfigComponent;

/// The upright body of an enemy, with the node at its feet. It collides with grounds only, and turns every other
/// contact into one of the calls below.
class EnemyPhysics : public PhysicsComponent {
 public:
  enum class Shape { Box, Circle, Capsule, Polygon };

  EnemyPhysics();

  /// Unlike the one-time initialisation, this applies the configured "gravityScale".
  b2Body* initBody() override;
  void update(float dt) override;

  bool isOnGround() const { return _ground != nullptr; }
  /// The fixture it stands on, or null.
  b2Fixture* getGround() const { return _ground; }

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onEndContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold* oldManifold) override;

  /// On every step of a touch with a ground.
  virtual void handleContactGround(b2Fixture* ground, b2Contact* contact);
  /// Whether a ground that lies in that direction from the body is flat enough to stand on.
  static bool canStandOn(const b2Fixture* ground, Vec2 normal);
  /// The hero touches a side and can be hurt.
  virtual void onHitPlayer(Node* /*hero*/) {}
  /// The hero has come down on top.
  virtual void onPlayerJumpOnHeader(Node* /*hero*/) {}
  virtual void onHitEnemy(Node* /*other*/) {}

  /// Adds the fixtures of `_shape` and moves the body to the node.
  virtual void initPhysicsBody();
  void initBoxBody();
  void initCircleBody();
  void initCapsuleBody();
  void initPolygonBody();

  b2Fixture* _ground = nullptr;
  Shape _shape = Shape::Capsule;
  Size _bodySize;
  /// Where the body's middle lies from the node, in body sizes. A constructor may change it.
  Vec2 _bodyAnchor{0, 0.5f};
  Vec2 _bodyOffset;  ///< the same in pixels
  ConfigComponent* _config = nullptr;
  float _gravityScale = 1;

 private:
  float filterRay(b2Fixture* fixture, float fraction);
  void meetHero(b2Fixture* hero, b2Contact* contact);
  void recheckHero();

  const b2Body* _groundBody = nullptr;  // only compared
  bool _recheckHero = false;            // the hero touched us while it could not be hurt
};
