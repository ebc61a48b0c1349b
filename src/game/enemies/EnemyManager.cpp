/*
 * Keeps a creator and a configuration entry for each kind of enemy and puts the two together into
 * a node. Kinds register their creators, and the entries are read from the file when one is first
 * asked for. A new node gets its missing components and the defaults of its kind, then any
 * properties of a map object.
 */
#include "game/enemies/EnemyManager.h"

#include "engine/base/Immortal.h"
#include "game/core/JSONParser.h"
#include "game/enemies/EnemyAnimation.h"
#include "game/enemies/EnemyConfig.h"
#include "game/enemies/EnemySound.h"
#include "game/enemies/EnemyState.h"

namespace {
constexpr const char* kConfigFile = "configs/enemies.json";
}  // namespace

EnemyManager* EnemyManager::getInstance() { return &engine::immortal<EnemyManager>(); }

void EnemyManager::addNewEnemyHandler(EnemyType type, Creator creator) {
  _creators.try_emplace(type, std::move(creator));
}

void EnemyManager::initEnemyConfig() {
  for (const auto& [label, entry] : JSONParser::getValueFromFile(kConfigFile).asMap()) {
    // When two entries have the same type, the first one stays.
    _configs.try_emplace(static_cast<EnemyType>(entry.at("type").asInt()), entry);
  }
}

const Value& EnemyManager::getEnemyConfig(EnemyType type) {
  if (_configs.empty()) initEnemyConfig();
  // A kind without an entry gets a minimal one, which is kept for later calls. References handed
  // out stay valid as more are added, since a std::map does not move its elements.
  const auto [entry, isNew] = _configs.try_emplace(type);
  if (isNew) {
    const int number = static_cast<int>(type);
    entry->second = Value(ValueMap{{"type", number}}, format("%s: the entry of type %d", kConfigFile, number));
  }
  return entry->second;
}

Node* EnemyManager::newEnemy(EnemyType type) {
  const auto creator = _creators.find(type);
  if (creator == _creators.end()) return nullptr;
  // A role that the creator has filled stays as it is.
  Node* node = creator->second();
  node->addComponent<EnemyState>();
  node->addComponent<EnemyConfig>();
  // Looks the component up by its base class, so a configuration component supplied by the creator
  // receives the defaults as well.
  node->getComponent<ConfigComponent>()->setDefault(getEnemyConfig(type));
  node->addComponent<EnemyAnimation>();
  node->addComponent<EnemySound>();
  return node;
}

Node* EnemyManager::newEnemy(const Value& mapObject) {
  Node* node = newEnemy(static_cast<EnemyType>(ConfigComponent::typeOf(mapObject)));
  // Comes after the defaults of the kind, which the properties of the map object override.
  if (node) node->getComponent<ConfigComponent>()->initWithTileMapData(mapObject);
  return node;
}
