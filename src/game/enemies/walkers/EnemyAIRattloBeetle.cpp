/*
 * Behaves as a trodder with its own sounds, but swallows the hero's bullets.
 */
#include "game/enemies/walkers/EnemyAIRattloBeetle.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kRattloBeetle = registerEnemy<EnemyAIRattloBeetle>(EnemyType::RattloBeetle);
}

void EnemyAIRattloBeetle::lazyInit() {
  EnemyAICarapoTrodder::lazyInit();
  for (const char* key : {"die_1", "die_2"}) _sound->setSoundEffect(key, "enemy/Rattlo_die_fly.mp3");
  _sound->setSoundEffect("deactive", "enemy/rattlo_die_normal.mp3");
}

bool EnemyAIRattloBeetle::hit(const HitInfo& info) {
  // A bullet is answered with true but goes no further; other hits take the trodder's way.
  return info.type == HitType::PlayerBullet || EnemyAICarapoTrodder::hit(info);
}
