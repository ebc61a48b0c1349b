/*
 * Builds an enemy's defaults, laying its own entry over that of the kind it extends.
 */
#include "game/enemies/EnemyConfig.h"

#include "game/enemies/EnemyManager.h"

void EnemyConfig::setDefault(const Value& entry) {
  if (!entry.contains("super")) return ConfigComponent::setDefault(entry);
  const auto parent = static_cast<EnemyType>(entry["super"].asInt());
  // The parent's entry is taken as written, so a "super" of its own is not followed.
  ConfigComponent::setDefault(EnemyManager::getInstance()->getEnemyConfig(parent));
  addDefault(entry);
}

void EnemyConfig::addDefault(const Value& entry) {
  ValueMap merged = entry.asMap();
  // Inserting skips keys that are already there, so the entry wins. An entry with score 200 over
  // defaults with score 100 and gravityScale 1 gives 200 and 1.
  merged.insert(getDefaults().asMap().begin(), getDefaults().asMap().end());
  ConfigComponent::setDefault(std::move(merged));
}
