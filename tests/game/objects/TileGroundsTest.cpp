/*
 * Plays tile-built grounds in a running stage: a test draws a floor, places a ground, starts the
 * hero and lets input, direct hits or elapsed time act on it. Results are read from two sides, the
 * Box2D fixtures of the ground's body and its visible child nodes, so a tile that vanishes from
 * one but not the other is caught. Recorded events supply the counts of scores, coins and broken
 * bricks. Objects are placed before start(), and teleport() moves the hero after it.
 */
#include <algorithm>

#include "game/components/ConfigComponent.h"
#include "game/data/TaskTargetType.h"
#include "game/enemies/EnemyType.h"
#include "game/objects/ObjectType.h"
#include "game/objects/grounds/ActiveGround.h"
#include "game/objects/grounds/DropGround.h"
#include "game/objects/items/CoinPhysics.h"
#include "support/StageTest.h"

namespace {
class TileGroundsTest : public StageTest {
 protected:
  void drawFloor() { draw({"..@.......", "##########"}); }

  static b2Fixture* firstTile(Node* ground) {
    return ground->getComponent<PhysicsGround>()->getBody()->GetFixtureList();
  }

  // Box2D chains a body's fixtures in a list that ends in null, and a tile is one fixture here, so
  // a body that has lost its last tile counts as 0.
  static int countSolid(Node* ground) {
    int count = 0;
    for (const b2Fixture* tile = firstTile(ground); tile; tile = tile->GetNext()) ++count;
    return count;
  }

  static auto countShown(Node* ground) { return std::ranges::count_if(ground->getChildren(), &Node::isVisible); }

  // The daily task event also reports other kinds of task, so the payload's type decides whether
  // it counts as a broken brick.
  auto countBroken() {
    return std::ranges::count_if(heard(events::kUpdateDailyTask), [](const Value& task) {
      return task["type"].asInt() == static_cast<int>(TaskTargetType::BreakBrick);
    });
  }
};

TEST_F(TileGroundsTest, OnlyABigHeroBreaksABrickByBumpOrSpin) {
  const struct {
    const char* name;
    ObjectType type;
    PlayerForm form;
    float row;  // 1 is under the hero's feet
    EventId move;
    int broken;
  } cases[] = {
      {"small bump", ObjectType::BrickGround, PlayerForm::Small, 4, EventId::Jump, 0},
      {"big bump", ObjectType::BrickGround, PlayerForm::Big, 4, EventId::Jump, 1},
      {"bump on stone", ObjectType::StoneGround, PlayerForm::Big, 4, EventId::Jump, 0},
      {"big landing", ObjectType::BrickGround, PlayerForm::Big, 1, EventId::Jump, 0},
      {"small spin", ObjectType::BrickGround, PlayerForm::Small, 1, EventId::Spin, 0},
      {"flower spin", ObjectType::BrickGround, PlayerForm::Flower, 1, EventId::Spin, 1},
      {"spin on stone", ObjectType::StoneGround, PlayerForm::Big, 1, EventId::Spin, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    drawFloor();
    Node* ground = place(test.type, cell(1, test.row, 3));
    // A ground in row 1 reaches from 1 to 2 tiles in height, so the hero has to start at 2 tiles
    // to stand on it. An x of 2.5 is the middle of the second of its three tiles.
    if (test.row == 1) setStart({2.5f * kTile, 2 * kTile});
    start(test.form);
    send(test.move);
    runSeconds(2.5f);
    EXPECT_EQ(countSolid(ground), 3 - test.broken);
    EXPECT_EQ(countShown(ground), 3 - test.broken);
    EXPECT_EQ(countBroken(), test.broken);
    EXPECT_EQ(std::ssize(heard(events::kUpdateScore)), test.broken);
  }
}

TEST_F(TileGroundsTest, HitsBreakWhatTheyShould) {
  // Broken and scored differ on purpose: a brick destroyed by a shell or an explosion earns no
  // score, while a stone blown up earns one and also counts for the brick task.
  const struct {
    ObjectType type;
    HitType hit;
    int broken;
    int scored;
  } cases[] = {
      {ObjectType::BrickGround, HitType::Shell, 1, 0},     {ObjectType::BrickGround, HitType::Explosion, 1, 0},
      {ObjectType::StoneGround, HitType::Shell, 0, 0},     {ObjectType::StoneGround, HitType::Impact, 0, 0},
      {ObjectType::StoneGround, HitType::Explosion, 1, 1}, {ObjectType::DropGround, HitType::Explosion, 0, 0},
  };
  for (const auto& test : cases) {
    // The index of the case, which works because test refers into the array; a copy would make the
    // subtraction meaningless.
    SCOPED_TRACE(&test - cases);
    drawFloor();
    Node* ground = place(test.type, cell(5, 1, 3, 2));
    start();
    // Calls the ground directly, so the result depends on the hit type and not on how a shell or
    // explosion finds its tile.
    ground->getComponent<PhysicsGround>()->destroyGround(firstTile(ground), test.hit);
    runSeconds(1.5f);
    EXPECT_EQ(countSolid(ground), 6 - test.broken);
    EXPECT_EQ(countShown(ground), 6 - test.broken);
    EXPECT_EQ(countBroken(), test.broken);
    EXPECT_EQ(std::ssize(heard(events::kUpdateScore)), test.scored);
  }
}

TEST_F(TileGroundsTest, ABumpKnocksOutTheEnemyOnTheBrick) {
  drawFloor();
  place(ObjectType::BrickGround, cell(1, 4, 3));
  // The enemy stands still on the middle brick, right above the hero. RefPtr keeps the node alive
  // after its removal, so isRemoved() can still be asked.
  const RefPtr enemy = place(EnemyType::Mumpet, cell(2, 5), {{"MoveSpeed", 0}});
  start(PlayerForm::Big);
  send(EventId::Jump);
  runSeconds(1);
  EXPECT_EQ(heard(events::kUpdateScore).size(), 2u) << "the brick and the enemy";
  EXPECT_TRUE(runUntil([&] { return enemy->isRemoved(); }));
}

TEST_F(TileGroundsTest, ADropTileSteppedOnTwiceDropsAndReturnsOnce) {
  drawFloor();
  // The jump and second landing fit into the 1.5 seconds of liveTime: after 1.3 the hero is back
  // on the ledge at 5 tiles, and a second later it is on the floor. Stepping on it again must
  // neither restart the countdown nor queue another drop.
  Node* ledge = place(ObjectType::DropGround, cell(2, 4), {{"liveTime", 1.5f}, {"respawnTime", 1}});
  setStart({2.5f * kTile, 5 * kTile});
  start();
  EXPECT_TRUE(isPlaying(DropGround::kTrembleSound));
  send(EventId::Jump);
  runSeconds(1.3f);
  EXPECT_NEAR(feet().y, 5 * kTile, 1);
  runSeconds(1);
  EXPECT_NEAR(feet().y, kTile, 1);
  EXPECT_FALSE(isPlaying(DropGround::kTrembleSound));
  runSeconds(4);
  EXPECT_EQ(countSolid(ledge), 1);
  EXPECT_EQ(countShown(ledge), 1);

  // The tile that came back has to react to a new step as the first one did.
  teleport({2.5f * kTile, 5.2f * kTile});
  EXPECT_TRUE(runUntil([&] { return countSolid(ledge) == 0; }));
}

TEST_F(TileGroundsTest, ABridgeFallsFromUnderTheHeroForGood) {
  drawFloor();
  // Half a tile high from 3.5, the bridge has its centre at 3.75 and its top at 4 tiles, the
  // heights compared below.
  const RefPtr bridge = place(ObjectType::DropBridge, cell(1, 3.5f, 4, 0.5f));
  start();
  send(EventId::Jump);
  runSeconds(2);
  EXPECT_EQ(bridge->getPosition().y, 3.75f * kTile) << "a bump from below";
  teleport({2.5f * kTile, 4.1f * kTile});
  runSeconds(0.8f);
  EXPECT_NEAR(feet().y, 4 * kTile, 1);
  EXPECT_TRUE(runUntil([&] { return bridge->isRemoved(); }));
  EXPECT_NEAR(feet().y, kTile, 1);
}

TEST_F(TileGroundsTest, TheSwitchTurnsBricksToCoinsForAWhile) {
  drawFloor();
  Node* low = place(ObjectType::BrickGround, cell(7, 1, 3));
  Node* high = place(ObjectType::BrickGround, cell(7, 6, 5));
  for (const float column : {3.0f, 5.0f}) place(ObjectType::TransformButton, cell(column, 1), {{"transformTime", 4}});
  start();
  send(EventId::MoveRight);
  runSeconds(2);
  send(EventId::MoveStop);
  EXPECT_GT(feet().x, 6 * kTile) << "a switch is no wall";
  EXPECT_TRUE(findAll<CoinPhysics>().empty());

  // Landing on a switch throws the hero upwards, which shows as a speed above 500. Both are
  // pressed within one transformTime, and the 3 + 5 bricks must still give 8 coins, not 16.
  for (const float column : {3.5f, 5.5f}) {
    teleport({column * kTile, 2.5f * kTile});
    EXPECT_TRUE(runUntil([&] { return physics()->getVelocity().y > 500; }, 30));
  }
  EXPECT_EQ(findAll<CoinPhysics>().size(), 8u);
  EXPECT_EQ(countShown(high), 0);
  // Takes the coin in column 7 of the low row. Once the 4 seconds are over that brick stays gone,
  // so 2 of 3 return.
  teleport({7.2f * kTile, kTile + 1});
  runSeconds(5);
  EXPECT_EQ(heard(events::kEarnCoin).size(), 1u);
  EXPECT_TRUE(findAll<CoinPhysics>().empty());
  EXPECT_EQ(countShown(low), 2);
  EXPECT_EQ(countShown(high), 5);
  // The gap in column 7 is open now, and the brick in column 8 stops the hero 18 units before its
  // edge.
  send(EventId::MoveRight);
  runSeconds(1);
  EXPECT_NEAR(feet().x, 8 * kTile - 18, 2);
}

TEST_F(TileGroundsTest, WithoutATileWidthNothingIsBuilt) {
  for (const ObjectType type :
       {ObjectType::BrickGround, ObjectType::DropGround, ObjectType::DropBridge, ObjectType::MovingGround,
        ObjectType::PulleyGround, ObjectType::Cloud, ObjectType::ConveyorGround, ObjectType::FireCircle}) {
    drawFloor();
    // The check follows start(), so tiles that a type builds late would be noticed too.
    Node* object = place(type, cell(5, 3, 3), {{"tileWidth", 0}});
    start();
    EXPECT_TRUE(object->getChildren().empty()) << static_cast<int>(type);
  }
}

// A minimal falling ground. Its box is centred 20 above the node and 40 high, so the node's y is
// its underside and can be compared with the floor's height.
class Anvil : public ActiveGround {
  void lazyInit() override {
    ActiveGround::lazyInit();
    addBoxShape(40, 40, {0, 20});
  }
};

TEST_F(TileGroundsTest, AHeavyGroundCrushesTheEnemyUnderIt) {
  drawFloor();
  const RefPtr enemy = place(EnemyType::Mumpet, cell(6, 1), {{"MoveSpeed", 0}});
  Node* anvil = createNodeWith<Anvil, ConfigComponent>();
  // The position is given as map data before the node joins the map: 6.5 tiles is the middle of
  // the enemy's column.
  anvil->getComponent<ConfigComponent>()->initWithTileMapData(ConfigComponent::pointToValue({6.5f * kTile, 5 * kTile}));
  map()->addChild(anvil);
  start();
  EXPECT_TRUE(runUntil([&] { return enemy->isRemoved(); }));
  // The ground must come down to the floor, not stay resting where the enemy was.
  EXPECT_NEAR(anvil->getPosition().y, kTile, 1);
}
}  // namespace
