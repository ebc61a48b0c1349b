#pragma once

#include <map>
#include <set>
#include <string>

#include "game/core/Singleton.h"
#include "game/stages/StageData.h"
#include "game/stages/TiledMapInfo.h"

/// What is known of the stages outside play: their settings, the player's records and the maps last read.
/// Zones and stages count from 0. One thread at a time.
class StageManager : public Singleton<StageManager> {
 public:
  static constexpr int kZoneCount = 10;
  static constexpr int kStagesPerZone = 5;

  static int getSaveIndex(int zone, int stage);
  static std::string getMapPath(int zone, int stage);

  /// Loads the settings and every record. Throws when "configs/stages.json" lacks a mandatory key.
  void init();

  /// The record as stored. One that could not be read is read again at each call, until it can be.
  StageData getRawStageData(int zone, int stage);
  /// The record, with a zone's first stage unlocked once the zone before it is finished.
  StageData getStageData(int zone, int stage);
  /// Reads again each record that could not be read. True when every record is read: until then, what shows a record
  /// shows its fallback, and follows it once this says so.
  bool readRecordsAgain();
  void setStageData(int zone, int stage, const StageData& data);
  /// The record that the last setStageData() replaced, or else the present one.
  StageData getPreStageData(int zone, int stage);
  int getMaxZoneUnlocked();
  int getMaxStageUnlocked(int zone);

  /// The level number for analytics, from a zone and stage that count from 1.
  static int trackingLevel(int zone, int stage) { return zone * 100 + stage; }
  /// That of the furthest stage reached.
  int trackingLevel();

  /// A map of the default settings with the stage's own laid over them.
  Value getStageConfig(int zone, int stage) const;

  /// Null when the map cannot be read. Whoever keeps the map past a purge holds a RefPtr.
  TiledMapInfo* getTileMap(const std::string& path);
  TiledMapInfo* getTileMap(int zone, int stage) { return getTileMap(getMapPath(zone, stage)); }
  /// Why the map last asked for could not be read, as in "the map cannot be read: its tiles are 0 x 0 px".
  std::string describeUnreadableMap(int zone, int stage) const;
  void purgeTileMapCache() {
    _tileMapCache.clear();
    _tileMapProblems.clear();
  }

  /// The numbers in the names of a map's backgrounds; 1 when there is no map or it does not say.
  static int getZoneBG(const TiledMapInfo* map);
  static int getStageBG(const TiledMapInfo* map);
  int getZoneBG(const std::string& path) { return getZoneBG(getTileMap(path)); }
  int getStageBG(const std::string& path) { return getStageBG(getTileMap(path)); }
  int getZoneBG(int zone, int stage) { return getZoneBG(getTileMap(zone, stage)); }
  int getStageBG(int zone, int stage) { return getStageBG(getTileMap(zone, stage)); }

  /// The stage that is selected or being played.
  int currentZone = 0;
  int currentStage = 0;
  /// The entries of "configs/stage_maps.json", one for each zone.
  ValueVector stageMaps;

 private:
  Value _defaultConfig;
  Value _zoneConfigs;
  std::map<std::string, RefPtr<TiledMapInfo>> _tileMapCache;
  std::map<std::string, std::string> _tileMapProblems;  // of those that cannot be read
  std::map<int, StageData> _stageDataCache;
  std::map<int, StageData> _preStageData;
  std::set<int> _unreadRecords;  ///< by save index: those whose latest read failed
};
