/*
 * Differs from its base in its death sounds and in a stomp, which goes to bounceOnlySpin instead
 * of the base's handler.
 */
#include "game/enemies/walkers/EnemyAISpiny.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kSpiny = registerEnemy<EnemyAISpiny>(EnemyType::Spiny);
}

void EnemyAISpiny::lazyInit() {
  EnemyAIMumpet::lazyInit();
  for (const char* key : {"die_1", "die_2"}) _sound->setSoundEffect(key, "enemy/Spiny_die_fly.mp3");
}

void EnemyAISpiny::onPlayerJumpOnHeader(Node* hero) { bounceOnlySpin(hero); }
