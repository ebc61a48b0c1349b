/*
 * Keeps two tables by kind: the builders, filled through registerObject(), and the default
 * configs, read from JSON when one is first asked for. Making an object runs the builder, adds a
 * config component and gives it the defaults. For a map object the map's own properties are then
 * laid over these, so the defaults must go in first.
 */
#include "game/objects/ObjectManager.h"

#include "engine/base/Diagnostics.h"
#include "engine/base/Immortal.h"
#include "game/components/ConfigComponent.h"
#include "game/components/SoundTargetComponent.h"
#include "game/core/JSONParser.h"

namespace {
constexpr const char* kConfigFile = "configs/objects.json";
}

ObjectManager* ObjectManager::getInstance() { return &engine::immortal<ObjectManager>(); }

void ObjectManager::addNewObjectHandler(ObjectType type, Builder builder) {
  _objectBuilders.try_emplace(type, std::move(builder));
}

void ObjectManager::initObjectConfig() {
  for (const auto& [label, config] : JSONParser::getValueFromFile(kConfigFile).asMap()) {
    // Such an entry has always counted as the ground, type 0, and may even stand in for its own: so it is named.
    if (!config.contains("type")) {
      engine::diagnostics::warn(format("%s: \"%s\" has no \"type\", and counts as type 0", kConfigFile, label.c_str()));
    }
    // Of two entries with the same type, the one met first stays.
    _objectConfigs.try_emplace(static_cast<ObjectType>(config["type"].asInt()), config);
  }
}

const Value& ObjectManager::getObjectConfig(ObjectType type) {
  // An empty table means that nothing has been read yet. The next line adds an entry in any case,
  // so even a file without entries is not read again from here.
  if (_objectConfigs.empty()) initObjectConfig();
  // Other kinds can be added later without spoiling the returned reference, as std::map does not
  // move its entries.
  const auto [entry, isNew] = _objectConfigs.try_emplace(type);
  if (isNew) {
    const int number = static_cast<int>(type);
    entry->second = Value(ValueMap{{"type", number}}, format("%s: the entry of type %d", kConfigFile, number));
  }
  return entry->second;
}

Node* ObjectManager::newObject(ObjectType type) {
  const auto builder = _objectBuilders.find(type);
  if (builder == _objectBuilders.end()) return nullptr;
  Node* node = builder->second();
  node->addComponent<ConfigComponent>();
  node->getComponent<ConfigComponent>()->setDefault(getObjectConfig(type));
  node->addComponent<SoundTargetComponent>();
  return node;
}

Node* ObjectManager::newObject(const Value& mapObject) {
  Node* node = newObject(static_cast<ObjectType>(ConfigComponent::typeOf(mapObject)));
  if (node) node->getComponent<ConfigComponent>()->initWithTileMapData(mapObject);
  return node;
}
