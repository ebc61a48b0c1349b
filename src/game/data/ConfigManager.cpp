/*
 * Reads each file in the table below into a Config, keyed by its type, and hands those records out
 * by reference. load() has to run first; until then each type gives the same empty record.
 */
#include "game/data/ConfigManager.h"

#include <rapidjson/document.h>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/files/Json.h"

namespace {

constexpr std::pair<ConfigType, const char*> kFileNames[] = {
    {ConfigType::Character, "character"},
    {ConfigType::DailyRewards, "daily_rewards"},
    {ConfigType::Shops, "shops"},
};

const SingletonInstance<ConfigManager> instance;

}  // namespace

void ConfigManager::load() {
  // After unload() the map is empty again, so the next call reads the files anew.
  if (!_configs.empty()) return;
  for (const auto& [type, name] : kFileNames) {
    rapidjson::Document document;
    engine::readJsonFile(engine::format("configs/%s.json", name), document);
    _configs.emplace(type, Config(document));
  }
}

const Config& ConfigManager::getConfig(ConfigType type) const {
  const auto entry = _configs.find(type);
  return entry == _configs.end() ? engine::immortal<const Config>() : entry->second;
}
