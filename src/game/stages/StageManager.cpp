/*
 * Keeps the player's stage records in step with the save, and looks up stage settings and parsed
 * maps. init() comes first, with the SaveManager already in place, since it loads the settings and
 * reads the records. Reads go through getRawStageData(), which fills a cache from JSON text in the
 * save; setStageData() changes cache and save together and keeps the replaced record for
 * getPreStageData(). Maps are parsed when first asked for and shared from a cache until it is
 * purged.
 */
#include "game/stages/StageManager.h"

#include <algorithm>

#include "game/core/JSONParser.h"
#include "game/core/Utils.h"
#include "game/data/SaveManager.h"

namespace {

const SingletonInstance<StageManager> instance;

constexpr int kFirstSaveIndex = 100;
// Wider than the stages of a zone, so that the indices of two zones cannot meet: zone 2, stage 3
// has 100 + 2 * 10 + 3 = 123. Changing this or the first index would cut players off from the
// records they have saved.
constexpr int kSaveIndicesPerZone = 10;

SaveManager& save() { return *Singleton<SaveManager>::_singleton; }

/// Whatever is absent or of the wrong shape keeps its default.
StageData recordFrom(const Value& stored) {
  StageData data{std::max(0, stored["highScore"].asInt()), std::max(0, stored["finishTime"].asInt()),
                 stored["isUnlocked"].asBool()};
  const ValueVector& stars = stored["stars"].asVector();
  for (std::size_t i = 0; i < std::min(stars.size(), data.stars.size()); ++i) {
    // A stored 7 becomes kShown and a negative number kNotEarned; places that a short list lacks
    // stay unearned.
    data.stars[i] = std::clamp<int>(stars[i].asInt(), StageData::kNotEarned, StageData::kShown);
  }
  return data;
}

Value toValue(const StageData& data) {
  return ValueMap{{"highScore", data.highScore},
                  {"finishTime", data.finishTime},
                  {"isUnlocked", data.isUnlocked},
                  {"stars", ValueVector(data.stars.begin(), data.stars.end())}};
}

bool hasAnyStar(const StageData& data) { return data.stars != StageData().stars; }

int backgroundNumber(const TiledMapInfo* map, const char* property) {
  return map ? Utils::getInt(map->properties, property, 1) : 1;
}

}  // namespace

int StageManager::getSaveIndex(int zone, int stage) { return kFirstSaveIndex + zone * kSaveIndicesPerZone + stage; }

std::string StageManager::getMapPath(int zone, int stage) { return format("maps/%d-%d.tmx", zone + 1, stage + 1); }

void StageManager::init() {
  if (!stageMaps.empty()) return;
  stageMaps = JSONParser::getValueFromFile("configs/stage_maps.json").asVector();
  _defaultConfig = JSONParser::getValueFromFile("configs/stages.json", "default");
  _zoneConfigs = JSONParser::getValueFromFile("configs/stages.json", "config");
  for (int zone = 0; zone < kZoneCount; ++zone) {
    // Not the raw read: this one also unlocks, and saves as unlocked, a zone whose predecessor is
    // finished.
    for (int stage = 0; stage < kStagesPerZone; ++stage) getStageData(zone, stage);
  }
}

StageData StageManager::getRawStageData(int zone, int stage) {
  const auto [entry, isNew] = _stageDataCache.try_emplace(getSaveIndex(zone, stage));
  // A record whose read failed, or whose write was dropped for it, is read again: the save may be readable now.
  if (isNew || _unreadRecords.contains(entry->first)) {
    const std::optional<std::string> saved = save().readString(entry->first, "");
    if (saved) {
      _unreadRecords.erase(entry->first);
    } else {
      _unreadRecords.insert(entry->first);
    }
    // A failed read gives the default record too; _unreadRecords is what tells it from a stage
    // never played.
    entry->second = recordFrom(JSONParser::valueFromString(saved.value_or("")));
    // Whatever is stored: nothing else would ever open the first stage.
    if (zone == 0 && stage == 0) entry->second.isUnlocked = true;
  }
  return entry->second;
}

bool StageManager::readRecordsAgain() {
  // Each record that was read is in the cache: only the others reach the save.
  for (int zone = 0; zone < kZoneCount; ++zone) {
    for (int stage = 0; stage < kStagesPerZone; ++stage) getRawStageData(zone, stage);
  }
  return _unreadRecords.empty();
}

StageData StageManager::getStageData(int zone, int stage) {
  StageData data = getRawStageData(zone, stage);
  if (zone >= kZoneCount) {
    data.isUnlocked = false;
  } else if (zone > 0 && stage == 0 && !data.isUnlocked && hasAnyStar(getRawStageData(zone - 1, kStagesPerZone - 1))) {
    // One star on the last stage of the zone before is enough, new or shown. Going through
    // setStageData() stores the unlock and makes the locked record the previous one.
    data.isUnlocked = true;
    setStageData(zone, stage, data);
  }
  return data;
}

void StageManager::setStageData(int zone, int stage, const StageData& data) {
  const int index = getSaveIndex(zone, stage);
  // Must come before the cache is overwritten. The raw read also fetches a record that was not
  // cached yet.
  _preStageData[index] = getRawStageData(zone, stage);
  _stageDataCache[index] = data;
  save().setString(index, JSONParser::toString(toValue(data)));
}

StageData StageManager::getPreStageData(int zone, int stage) {
  const auto entry = _preStageData.find(getSaveIndex(zone, stage));
  return entry == _preStageData.end() ? getStageData(zone, stage) : entry->second;
}

int StageManager::getMaxZoneUnlocked() {
  // Searches from the top, so a locked zone below an open one does not matter. Zone 0 is the
  // answer when no other is open.
  int zone = kZoneCount - 1;
  while (zone > 0 && !getStageData(zone, 0).isUnlocked) --zone;
  return zone;
}

int StageManager::getMaxStageUnlocked(int zone) {
  int stage = kStagesPerZone - 1;
  while (stage > 0 && !getStageData(zone, stage).isUnlocked) --stage;
  return stage;
}

int StageManager::trackingLevel() {
  const int zone = getMaxZoneUnlocked();
  // Zone 2, stage 3, counted from 0, gives 3 * 100 + 4 = 304.
  return trackingLevel(zone + 1, getMaxStageUnlocked(zone) + 1);
}

Value StageManager::getStageConfig(int zone, int stage) const {
  ValueMap config = _zoneConfigs[format("zone_%d", zone + 1)][format("stage_%d", stage + 1)].asMap();
  // insert() leaves the keys that are present alone, so the stage's own values win. A nested map
  // counts as one value and is not merged.
  config.insert(_defaultConfig.asMap().begin(), _defaultConfig.asMap().end());
  // What neither has belongs with the defaults.
  return Value(std::move(config), _defaultConfig.getSource());
}

TiledMapInfo* StageManager::getTileMap(const std::string& path) {
  RefPtr<TiledMapInfo>& map = _tileMapCache[path];
  // A null entry is tried again at each call, so a failure does not stick. Its reason is kept for
  // describeUnreadableMap().
  if (!map) map = TiledMapInfo::create(path, &_tileMapProblems[path]);
  return map;
}

std::string StageManager::describeUnreadableMap(int zone, int stage) const {
  const auto problem = _tileMapProblems.find(getMapPath(zone, stage));
  const bool isKnown = problem != _tileMapProblems.end() && !problem->second.empty();
  return "the map cannot be read" + (isKnown ? ": " + problem->second : "");
}

int StageManager::getZoneBG(const TiledMapInfo* map) { return backgroundNumber(map, "zoneIndex"); }

int StageManager::getStageBG(const TiledMapInfo* map) { return backgroundNumber(map, "mapIndex"); }
