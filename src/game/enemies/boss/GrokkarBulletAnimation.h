#pragma once

#include "game/enemies/EnemyAnimation.h"
#include "game/enemies/EnemyManager.h"

/// The look of a projectile of Grokkar's.
class GrokkarBulletAnimation : public EnemyAnimation {
 public:
  void setSkin(const std::string& name) {
    for (SpineNode* spine : getSpines()) spine->setSkin(name);
  }
};

template <typename Physics>
GlobalInitFunction registerGrokkarBullet(EnemyType type) {
  return registerEnemy<Physics, GrokkarBulletAnimation>(type);
}
