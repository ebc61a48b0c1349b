#pragma once

#include "game/enemies/EnemyAI.h"

/// Whatever Grokkar throws. It is told its velocity before it has a body, and takes it up when it gets one.
class Launchable {
 public:
  virtual ~Launchable() = default;

  void setInitVelocity(Vec2 velocity) { _initVelocity = velocity; }

 protected:
  Vec2 _initVelocity;  ///< px/s
};

/// Sends a projectile of class T on its way from a point of the map.
template <typename T = Launchable>
T* launch(const EnemyAI& thrower, EnemyType type, Vec2 from, Vec2 velocity) {
  Node* node = thrower.spawn(type, from);
  T* projectile = node ? dynamic_cast<T*>(node->getComponent<EnemyAI>()) : nullptr;
  if (projectile) projectile->setInitVelocity(velocity);
  return projectile;
}

/// The velocity that leads from a point to the middle of the hero.
inline Vec2 aimAtHero(Vec2 from, float speed) {
  const Node* hero = EnemyAI::getTarget();
  if (!hero) return {};
  return (hero->getPosition() + Vec2{0, hero->getContentSize().height / 2} - from).normalized() * speed;
}
