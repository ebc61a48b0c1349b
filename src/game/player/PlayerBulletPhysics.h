#pragma once

#include <limits>
#include <string>

#include "game/components/PhysicsComponent.h"

class PlayerConfig;
class SpineNode;

/// The thrown weapon. It keeps its horizontal speed, bounces along floors, and bursts on a wall, a ceiling or the first
/// enemy that takes the hit.
class PlayerBulletPhysics : public PhysicsComponent {
 public:
  PlayerBulletPhysics(const PlayerConfig& config, Vec2 velocity);

  /// Chooses the skin of the weapon and of its burst, from 1.
  void setCharacterId(int id) { _characterId = id; }

  void update(float dt) override;

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;
  void onPreSolve(b2Fixture*, b2Contact* contact, const b2Manifold*) override { contact->SetEnabled(false); }

 private:
  void addView();
  SpineNode* newSkeleton() const;
  void hitGround(b2Fixture* ground, b2Contact* contact);
  void burst(b2Contact* contact);
  void newHitEffect(b2Contact* contact);

  std::string _image;
  Size _box;
  float _radius;
  Vec2 _velocity;
  float _bounceSpeed;
  float _rotate;
  int _characterId;
  float _floorLevel = std::numeric_limits<float>::lowest();  // of the last bounce
};
