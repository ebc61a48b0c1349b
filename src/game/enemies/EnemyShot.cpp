#include "game/enemies/EnemyShot.h"

#include "game/enemies/EnemyManager.h"
#include "game/player/PlayerState.h"

namespace {
constexpr int kShotZOrder = 10;
}

void EnemyShot::launch(EnemyType type, const Node& shooter, Vec2 position, Vec2 velocity) {
  Node* shot = EnemyManager::getInstance()->newEnemy(type);
  shot->setPosition(position);
  shot->getComponent<EnemyShot>()->setMove(velocity);
  shooter.getParent()->addChild(shot, kShotZOrder);
}

void EnemyShot::lazyInit() {
  EnemyBullet::lazyInit();
  setVelocity(_launchVelocity);
}

void EnemyShot::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (!isHero(other)) return;
  contact->SetEnabled(false);
  siblingOf<PlayerState>(other)->hit({1, HitType::EnemyBullet});
  getOwner()->removeFromParent();
}
