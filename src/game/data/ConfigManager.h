#pragma once

#include <map>

#include "game/core/Singleton.h"
#include "game/data/Config.h"

enum class ConfigType { Character, DailyRewards, Shops };

/// The data files that are read as typed records.
class ConfigManager : public Singleton<ConfigManager> {
 public:
  /// Reads the files, once in a process. Throws, naming it, for a file that is there and damaged.
  void load();
  void unload() { _configs.clear(); }
  /// Empty before load(), and for a file that is missing or malformed.
  const Config& getConfig(ConfigType type) const;

 private:
  std::map<ConfigType, Config> _configs;
};
