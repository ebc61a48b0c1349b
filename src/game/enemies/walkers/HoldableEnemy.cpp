/*
 * Ties the enemy to its hold component through three callbacks.
 */
#include "game/enemies/walkers/HoldableEnemy.h"

#include "game/components/ItemHoldComponent.h"

void HoldableEnemy::lazyInit() {
  EnemyAIMumpet::lazyInit();
  addComponent<ItemHoldComponent>();
  auto* item = sibling<ItemHoldComponent>();
  // The lambdas call virtual methods, so overrides in subclasses are reached without registering
  // again.
  item->canHoldCallback = [this] { return canHold(); };
  item->onHoldCallback = [this] { onHold(); };
  item->onThrownCallback = [this](Vec2 velocity) { onThrown(velocity); };
}
