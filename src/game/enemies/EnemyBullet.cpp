/*
 * Replaces an enemy's sleep and waking with a short cycle: follow the body, leave when off screen,
 * otherwise act.
 */
#include "game/enemies/EnemyBullet.h"

void EnemyBullet::lazyInit() {
  EnemyAI::lazyInit();
  setBullet(true);
  // Must follow the base initialisation, which puts the enemy to sleep.
  setEnabled(true);
  EnemyAI::onInScreen();
}

void EnemyBullet::update(float dt) {
  if (!isEnabled()) return;
  updateNodeTransform();
  if (removeOutScreen()) return getOwner()->removeFromParent();
  updateEnemy(dt);
}

void EnemyBullet::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (isGround(other)) contact->SetEnabled(false);
}
