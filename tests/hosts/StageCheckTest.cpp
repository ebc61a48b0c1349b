/*
 * Enters every stage in a simulation and holds its map to rules that any stage must meet, as one
 * parameterised test per stage name. SetUp enters the stage and keeps its layer and map data,
 * which the checks then share. The checks that only read come first, because the last one runs
 * frames, kills the hero and moves his respawn point.
 */
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/files/Files.h"
#include "game/components/ConfigComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/enemies/EnemyAI.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/physics/PhysicsUnits.h"
#include "game/player/PlayerState.h"
#include "game/stages/StageManager.h"
#include "playtest/Simulation.h"
#include "playtest/StageEntry.h"
#include "support/Paths.h"

// What every stage must be, whatever its idea. That it can be won, with nothing missing, is its replay's to show.
namespace {

constexpr int kStartType = 10000;
constexpr int kSafeFrames = 180;
constexpr float kTile = 52;

std::vector<std::string> listStages() {
  std::vector<std::string> names;
  for (int zone = 1; zone <= StageManager::kZoneCount; ++zone) {
    for (int stage = 1; stage <= StageManager::kStagesPerZone; ++stage) names.push_back(format("%d-%d", zone, stage));
  }
  return names;
}

// Collects the rectangles of all objects of one type from every object group, in map order, or
// nothing if there are none. It is a template so that a plain number and both enums can be given.
template <typename Kind>
std::vector<Rect> findPlaced(const TiledMapInfo& map, Kind kind) {
  std::vector<Rect> found;
  for (const TiledObjectGroup& group : map.objectGroups) {
    for (const Value& object : group.objects) {
      if (object["type"].asInt() != static_cast<int>(kind)) continue;
      found.push_back(Rect::at(ConfigComponent::pointFromValue(object), ConfigComponent::sizeFromValue(object)));
    }
  }
  return found;
}

// Asks the live physics world, not the map data. Only the first fixture of each body is tested,
// and only type Ground counts; bodies without a fixture or a config are passed over. Box2D works
// in metres, so the point is converted.
bool isInPlainGround(Vec2 point) {
  for (b2Body* body = GamePhysicsWorld::getPhysicsWorldDefault()->getBox2DWorld()->GetBodyList(); body;
       body = body->GetNext()) {
    b2Fixture* fixture = body->GetFixtureList();
    const auto* config = fixture ? PhysicsComponent::siblingOf<ConfigComponent>(fixture) : nullptr;
    const bool isPlain = config && config->getType() == static_cast<int>(ObjectType::Ground);
    if (isPlain && fixture->TestPoint(toMetres(point))) return true;
  }
  return false;
}

class StageCheck : public testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    playtest::enterStage(_simulation, GetParam());
    _stage = GameLayer::find();
    // A fatal failure here makes GoogleTest skip the test body, so the checks can use the layer
    // without testing it again.
    ASSERT_TRUE(_stage);
    _map = _stage->getMap()->getInfo();
  }

  void checkTiledReadsIt() const {
    const std::string folder = engine::files::getWritablePath();
    const std::string map = engine::files::resolve("maps/" + GetParam() + ".tmx");
    // Tiled runs without a display, and the timeout turns a hang into a failing status.
    const std::string command = format(
        "HOME='%s' XDG_RUNTIME_DIR=$HOME QT_QPA_PLATFORM=offscreen timeout 60 tiled --export-map json '%s' "
        "'%sread.json'",
        folder.c_str(), map.c_str(), folder.c_str());
    EXPECT_EQ(std::system(command.c_str()), 0);
    // Tiled does not mind a missing picture.
    for (const TilesetInfo& tileset : _map->tilesets) {
      // Picture paths are relative to the map's own folder, so the map's file name is replaced by
      // the picture's path.
      EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(map).replace_filename(tileset.imageSources.at(0))));
    }
  }

  void checkCourse() const {
    const std::vector<Rect> starts = findPlaced(*_map, kStartType);
    // The layer counts stages from zero while the names count from one. The last stage of a zone
    // must end in one Grokkar, the others in one end point.
    const bool isBossStage = _stage->getStage() == StageManager::kStagesPerZone - 1;
    const auto ends = isBossStage ? findPlaced(*_map, EnemyType::Grokkar) : findPlaced(*_map, ObjectType::EndPoint);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GT(ends[0].x, starts[0].x);
    EXPECT_FALSE(findPlaced(*_map, ObjectType::CheckPoint).empty());
    // The map's height is in tiles: 19 tiles make 988 and pass, 18 make 936 and fail.
    EXPECT_GE(_map->mapSize.height * kTile, 960) << "it must fill a 4:3 window";
    EXPECT_EQ(StageManager::getZoneBG(_map), _stage->getZone() + 1);
  }

  void checkNothingIsBuried() const {
    for (const Node* node : _stage->getMap()->getChildren()) {
      const auto* config = node->getComponent<ConfigComponent>();
      if (!config || !config->keyExist("x")) continue;
      const int type = config->getType();
      const bool belongsInGround =
          type == static_cast<int>(ObjectType::Ground) || type == static_cast<int>(ObjectType::FireCircle) ||
          type == static_cast<int>(EnemyType::Snapvine) || type == static_cast<int>(EnemyType::SnapvineShooter);
      const Rect place = Rect::at(config->getPosition(), config->getSize());
      // The point lies three quarters up the object, or up its lowest tile if it is taller: 15
      // above the bottom for a height of 20, 39 for a height of 104. Feet that sink a little into
      // the ground therefore do not count as buried.
      const Vec2 low{place.center().x, place.y + std::min(place.height, kTile) * 0.75f};
      EXPECT_TRUE(belongsInGround || !isInPlainGround(low))
          << config->getString("name") << " at tile " << low.x / kTile << ',' << low.y / kTile;
    }
  }

  void checkIdleHeroIsSafe(const char* where) {
    const RefPtr<PlayerState> hero = _stage->getPlayerState();
    // Taken before the frames run, so that a failure names where the hero was put, not where he
    // ended up.
    const Vec2 place = _stage->getMap()->getPlayer()->getPosition() / kTile;
    _simulation.run(kSafeFrames);
    EXPECT_TRUE(!hero->isDead() && hero->isOnStaticGround()) << where << " at tile " << place.x << ',' << place.y;
  }

  void checkStartAndCheckpointsAreSafe() {
    checkIdleHeroIsSafe("the start");
    for (const Rect& lantern : findPlaced(*_map, ObjectType::CheckPoint)) {
      // The respawn point must be set before the death that uses it. The life given first makes up
      // for the one lost, so a stage with many checkpoints does not run out of lives.
      _stage->getMap()->setRespawnPoint({lantern.center().x, lantern.y});
      broadcast(events::kLifeUp);
      broadcast(events::kPlayerDead);
      checkIdleHeroIsSafe("the checkpoint");
    }
  }

 private:
  playtest::Simulation _simulation{{}};
  GameLayer* _stage = nullptr;
  RefPtr<const TiledMapInfo> _map;
};

// An ASSERT in a helper leaves only that helper, so the later checks still run and report.
TEST_P(StageCheck, IsSound) {
  EXPECT_TRUE(std::filesystem::exists(projectPath("tests/replays/" + GetParam() + ".play"))) << "it has no replay";
  checkTiledReadsIt();
  checkCourse();
  checkNothingIsBuried();
  checkStartAndCheckpointsAreSafe();
}

// GoogleTest allows no hyphen in a test name, so 1-5 becomes 1_5.
INSTANTIATE_TEST_SUITE_P(Every, StageCheck, testing::ValuesIn(listStages()), [](const auto& stage) {
  std::string name = stage.param;
  return name.replace(name.find('-'), 1, "_");
});

}  // namespace
