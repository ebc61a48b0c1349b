/*
 * Tests the stage records, settings and maps that the stage manager hands out. Records go through
 * the save as JSON text, so tests read that text or plant damaged text there. Settings and maps
 * come from asset files that each test writes first. Zones and stages count from zero in calls but
 * from one in file names, settings and level numbers.
 */
#include "game/data/SaveManager.h"
#include "game/stages/StageManager.h"
#include "support/GameTest.h"

namespace {

class Stages : public GameTest {
 protected:
  // The references below are bound before this body runs, so the save is ready before any test
  // touches a stage.
  Stages() { save.init(); }

  SaveManager& save = *Singleton<SaveManager>::_singleton;
  StageManager& stages = *Singleton<StageManager>::_singleton;
};

TEST_F(Stages, FinishingAZoneOpensAndSavesTheNext) {
  EXPECT_EQ(stages.trackingLevel(), 101);
  EXPECT_FALSE(stages.getStageData(0, 1).isUnlocked);

  const StageData finished{900, 61, true, {StageData::kShown, StageData::kNotEarned, StageData::kNew}};
  stages.setStageData(2, 4, finished);
  // Zone 2, stage 4 lies under index 124, and zone 3, stage 0 under 130 below. The stars keep
  // their order, with their states written as numbers.
  EXPECT_EQ(save.getString(124, ""), R"({"finishTime":61,"highScore":900,"isUnlocked":true,"stars":[2,0,1]})");
  EXPECT_EQ(stages.getPreStageData(2, 4), StageData());
  // Level 401 is zone index 3, stage index 0.
  EXPECT_EQ(stages.trackingLevel(), 401);
  EXPECT_NE(save.getString(130, "").find(R"("isUnlocked":true)"), std::string::npos);

  // Nothing follows the last stage of the last zone, so no record may be opened past it.
  stages.setStageData(9, 4, finished);
  EXPECT_FALSE(stages.getStageData(10, 0).isUnlocked);
}

TEST_F(Stages, RecordsOfTheWrongShapeAreMadeSafe) {
  // Each bad field falls back alone and the sound ones survive. Stars are clamped to 0 to 2,
  // filled up with 0 and cut to three: [2, 9, -1, 1, 1] becomes {2, 2, 0}.
  const std::pair<const char*, StageData> cases[] = {
      {"not json", {.isUnlocked = true}},  // the very first stage
      {"[1, 2]", {}},
      {R"({"stars": [1], "highScore": {}})", {.stars = {1, 0, 0}}},
      {R"({"stars": [2, 9, -1, 1, 1], "isUnlocked": true})", {.isUnlocked = true, .stars = {2, 2, 0}}},
      {R"({"stars": "none", "finishTime": 40})", {.finishTime = 40}},
  };
  for (int stage = 0; const auto& [text, record] : cases) {
    save.setString(StageManager::getSaveIndex(0, stage), text);
    EXPECT_EQ(stages.getStageData(0, stage++), record) << text;
  }
}

TEST_F(Stages, AStagesSettingsLieOverTheDefaults) {
  writeAsset("configs/stages.json", R"({"default": {"stageTime": 300, "finishTime": 100},
                                        "config": {"zone_2": {"stage_3": {"finishTime": 45}}}})");
  stages.init();
  EXPECT_EQ(stages.getStageConfig(1, 2), Value(ValueMap{{"stageTime", 300}, {"finishTime", 45}}));
  EXPECT_EQ(stages.getStageConfig(1, 1)["finishTime"], Value(100));
}

TEST_F(Stages, ADamagedFileSaysWhereItIsDamaged) {
  writeAsset("configs/stages.json", R"({"default": {"stageTime": 300}, "conf)");
  try {
    stages.init();
    ADD_FAILURE() << "a file cut short went unnoticed";
  } catch (const std::runtime_error& error) {
    // The text is 37 bytes long, so the reported place is its very end.
    EXPECT_STREQ(error.what(), "configs/stages.json is damaged: Missing a closing quotation mark in string at byte 37");
  }
}

TEST_F(Stages, AMapIsReadOnceUntilTheCacheIsPurged) {
  writeAsset("maps/2-3.tmx", R"(<map><properties><property name="zoneIndex" value="7"/></properties></map>)");
  const RefPtr<TiledMapInfo> kept = stages.getTileMap(1, 2);
  writeAsset("maps/2-3.tmx", "<map");
  // The file is now broken, so 7 can only come from the map read before; it sets no stage
  // background, which gives 1.
  EXPECT_EQ(std::pair(stages.getZoneBG(1, 2), stages.getStageBG(1, 2)), std::pair(7, 1));
  stages.purgeTileMapCache();
  EXPECT_EQ(stages.getTileMap(1, 2), nullptr);
  // The cache has let go of the map, but the reference held here keeps it alive.
  EXPECT_EQ(StageManager::getZoneBG(kept), 7);
}

}  // namespace
