#pragma once

#include <functional>
#include <map>

#include "game/components/BaseComponent.h"
#include "game/core/GlobalInitFunction.h"
#include "game/enemies/EnemyType.h"

/// Makes enemies and their projectiles by kind, with the kind's entry in "configs/enemies.json".
class EnemyManager {
 public:
  using Creator = std::function<Node*()>;

  static EnemyManager* getInstance();

  /// The first creator of a kind stays.
  void addNewEnemyHandler(EnemyType type, Creator creator);

  /// Throws, naming the entry, when one has no "type".
  void initEnemyConfig();
  /// The entry as written; at least {"type": type}.
  const Value& getEnemyConfig(EnemyType type);

  /// A node that is not yet in the scene; null for a kind without a creator.
  Node* newEnemy(EnemyType type);
  /// The same for a map object, whose properties override the entry. Throws when it has no "type".
  Node* newEnemy(const Value& mapObject);

  /// The hero, whom every enemy is after. The stage sets and clears it.
  Node* player = nullptr;

 private:
  std::map<EnemyType, Value> _configs;
  std::map<EnemyType, Creator> _creators;
};

/// Declares a kind by its behaviour and, if it has one of its own, its animation, at file scope:
///
///     const auto kMumpet = registerEnemy<EnemyAIMumpet>(EnemyType::Mumpet);
template <typename... Components>
GlobalInitFunction registerEnemy(EnemyType type) {
  return GlobalInitFunction(
      [type] { EnemyManager::getInstance()->addNewEnemyHandler(type, createNodeWith<Components...>); });
}
