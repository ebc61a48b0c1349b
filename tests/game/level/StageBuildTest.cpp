/*
 * Builds a StageMap from a hand-made TiledMapInfo and checks drawing order, the hero's start,
 * progress and the count of enemies, then the messages for objects and configs that lack a type.
 * The fixture loads the configs that building needs, and a test fills in the layers and object
 * groups before its first build(). Later builds reuse the same map, so what it remembers carries
 * over from one to the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/components/ConfigComponent.h"
#include "game/data/SaveManager.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/level/StageMap.h"
#include "game/objects/ObjectManager.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/stages/TiledMapInfo.h"
#include "support/GameTest.h"

namespace {
constexpr int kStart = 10000;
constexpr int kTrodder = 102;

// The type and position are written last and replace entries of the same name in the given
// properties.
ValueMap mapObject(int type, Vec2 at, ValueMap properties = {}) {
  properties["type"] = type;
  properties["x"] = at.x;
  properties["y"] = at.y;
  return properties;
}

TiledObjectGroup group(int layerIndex, ValueVector objects) {
  TiledObjectGroup group;
  group.layerIndex = layerIndex;
  group.objects = std::move(objects);
  return group;
}
}  // namespace

class StageBuildTest : public GameTest {
 protected:
  StageBuildTest() {
    SaveManager::_singleton->init();
    ObjectManager::getInstance()->initObjectConfig();
    EnemyManager::getInstance()->initEnemyConfig();
    _info->tileSize = {52, 52};
    _info->mapSize = {100, 14};
  }
  ~StageBuildTest() override { _world->destroyWorld(); }

  // Only the first call creates the map. A repeated call builds it again in place, which is how
  // the tests see what a respawn point or the enemy count does on the next build.
  StageMap& build() {
    if (!_map) _map = makeRef<StageMap>(_info.get());
    _map->build([this](const Value& object, int zOrder) { _map->addObject(object, zOrder); });
    return *_map;
  }

  RefPtr<TiledMapInfo> _info = makeRef<TiledMapInfo>();
  RefPtr<StageMap> _map;
  GamePhysicsWorld* _world = new GamePhysicsWorld();
};

TEST_F(StageBuildTest, NumbersLayersAndObjectsInTheOrderOfTheFileAndStartsWhereTheFirstStartIs) {
  TiledLayerInfo tiles;
  tiles.layerIndex = 1;
  // A layer of no tiles still takes its number: the objects of group 0 get 0 and 1, this layer
  // gets 2 and the object of group 2 gets 3.
  tiles.layerSize = {0, 0};
  _info->layers = {tiles};
  // Listed out of order: the indices, not the lists, give the order.
  _info->objectGroups = {group(2, {mapObject(kStart, {900, 104})}),
                         group(0, {mapObject(kStart, {300, 104}), mapObject(kStart, {400, 104})})};

  StageMap& map = build();
  std::vector<int> zOrders;
  for (const Node* child : map.getChildren()) zOrders.push_back(child->getZOrder());
  std::ranges::sort(zOrders);
  EXPECT_EQ(zOrders, (std::vector{0, 1, 2, 3}));
  // The last start makes the hero, but the first one says where a life begins.
  EXPECT_EQ(map.getPlayer()->getZOrder(), 3);
  EXPECT_EQ(map.getPlayer()->getPosition(), (Vec2{300, 104}));

  // Once set, the respawn point takes the place of the first start at the next build.
  map.setRespawnPoint({700, 104});
  EXPECT_EQ(build().getPlayer()->getPosition(), (Vec2{700, 104}));
}

TEST_F(StageBuildTest, AMapWithoutAStartRunsFromTheDefaultsEvenAfterACheckpoint) {
  _info->objectGroups = {group(0, {})};
  StageMap& map = build();
  EXPECT_EQ(map.getPlayer()->getPosition(), (Vec2{640, 320}));

  // Progress counts from the default start at 640 and is held between 0 and 1. At 1140 the hero is
  // 500 further on and halfway, which makes the whole way 1000.
  for (const auto& [x, progress] : std::vector<std::pair<float, float>>{{0, 0}, {640, 0}, {1140, 0.5f}, {5000, 1}}) {
    map.getPlayer()->setPositionX(x);
    EXPECT_FLOAT_EQ(map.getProgress(), progress) << x;
  }

  // Without a start in the map the respawn point has no effect, and the hero is back at the
  // default place.
  map.setRespawnPoint({1500, 104});
  EXPECT_EQ(build().getPlayer()->getPosition(), (Vec2{640, 320}));
}

// The flag is given as the text "false", so it has to be read as a word; a check for mere presence
// or for a non-empty string would count the second enemy too.
TEST_F(StageBuildTest, OnlyEnemiesThatCountAnnounceTheirDeaths) {
  _info->objectGroups = {
      group(0, {mapObject(kTrodder, {300, 104}), mapObject(kTrodder, {400, 104}, {{"isAchievement", "false"}}),
                mapObject(kStart, {100, 104})})};
  StageMap& map = build();
  std::vector<bool> announces;
  for (const Node* child : map.getChildren()) {
    if (const auto* enemy = child->getComponent<EnemyAI>()) announces.push_back(enemy->notifyDeath);
  }
  EXPECT_EQ(announces, (std::vector{true, false}));
  EXPECT_EQ(map.getCountedEnemies(), 1);
  build();
  EXPECT_EQ(map.getCountedEnemies(), 2) << "every build counts its enemies again";
}

// Damaged data ends the game, or the stage, with one line that says where to look.
using BadStageData = GameTest;

TEST_F(BadStageData, AThingWithoutATypeIsNamedWithItsFile) {
  writeAsset("configs/enemies.json", R"({"mumpet": {"type": 101}, "nameless": {"spine": "mumpet"}})");
  // An object's id and name appear in the message when it has them. The bare one is known by its
  // position alone, and 52.5 keeps its fraction while 520 shows none.
  const Value coin = ValueMap{{"id", "7"}, {"name", "coin"}, {"x", 520}, {"y", 104}};
  const Value bare = ValueMap{{"x", 52.5f}, {"y", 0}};
  const RefPtr map = makeRef<StageMap>(makeRef<TiledMapInfo>().get());
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { EnemyManager::getInstance()->initEnemyConfig(); }, R"(configs/enemies.json: "nameless" has no "type")"},
      {[&] { map->addObject(coin, 0); }, R"(object 7 "coin" at (520, 104) has no "type")"},
      {[&] { ObjectManager::getInstance()->newObject(coin); }, R"(object 7 "coin" at (520, 104) has no "type")"},
      {[&] { EnemyManager::getInstance()->newEnemy(bare); }, R"(object at (52.5, 0) has no "type")"},
  };
  // The whole text must match. A call that does not throw is recorded as a failure and the
  // remaining cases still run.
  for (const auto& [build, complaint] : cases) {
    try {
      build();
      ADD_FAILURE() << "no complaint: " << complaint;
    } catch (const std::out_of_range& error) {
      EXPECT_STREQ(error.what(), complaint);
    }
  }
}
