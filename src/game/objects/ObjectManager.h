#pragma once

#include <functional>
#include <map>

#include "game/components/BaseComponent.h"
#include "game/core/GlobalInitFunction.h"
#include "game/objects/ObjectType.h"

/// Makes level objects by kind, with the kind's defaults from "configs/objects.json".
class ObjectManager {
 public:
  using Builder = std::function<Node*()>;

  static ObjectManager* getInstance();

  /// The first builder of a kind stays.
  void addNewObjectHandler(ObjectType type, Builder builder);

  /// An entry without "type" counts as type 0, with a line that names it.
  void initObjectConfig();
  /// At least {"type": type}.
  const Value& getObjectConfig(ObjectType type);

  /// A node that is not yet in the scene; null for a kind without a builder.
  Node* newObject(ObjectType type);
  /// The same for a map object, whose properties override the defaults. Throws when it has no "type".
  Node* newObject(const Value& mapObject);

 private:
  std::map<ObjectType, Value> _objectConfigs;
  std::map<ObjectType, Builder> _objectBuilders;
};

/// Declares a kind by its components, at file scope:
///
///     const auto kCoin = registerObject<CoinPhysics, ObjectAnimation>(ObjectType::Coin);
template <typename... Components>
GlobalInitFunction registerObject(ObjectType type) {
  return GlobalInitFunction(
      [type] { ObjectManager::getInstance()->addNewObjectHandler(type, createNodeWith<Components...>); });
}
