/*
 * Puts the hero on moving, rolling and one-way grounds and checks, often tick by tick, that he is
 * carried, can jump off and is never pushed into land. Most tests get their stage from `board`,
 * which starts it with the hero already on the ground; those about paths use `placePlatform` and
 * call `start` themselves, after which they follow the platform alone. Expected places are worked
 * out from speed, time and path length, and the ticks spent in `start` count towards that time.
 */
#include "game/objects/ObjectType.h"
#include "game/objects/grounds/MovingGround.h"
#include "game/objects/grounds/PulleyGround.h"
#include "game/objects/grounds/Roller.h"
#include "support/StageTest.h"

namespace {
class RidingTest : public StageTest {
 protected:
  static constexpr float kTop = 6 * kTile;

  /// A new stage with the hero on a ground whose top is at `kTop`.
  Node* board(ObjectType type, float height, const ValueMap& properties) {
    draw({"############"});
    const bool pulley = type == ObjectType::PulleyGround;
    // A pulley's area is three tiles high because its pans travel within it; for the others the
    // area is the ground itself.
    const Rect rect{3 * kTile, kTop - height, 5 * kTile, pulley ? 3 * kTile : height};
    Node* ground = place(type, rect, properties);
    // The pans hang at the two ends of the area, so a pulley's rider starts over its left edge.
    // The extra pixel keeps him from starting inside the ground.
    setStart({pulley ? rect.x : rect.center().x, kTop + 1});
    start();
    return ground;
  }

  Node* placePlatform(const ValueMap& properties) {
    draw({"@...........", "############"});
    // Centred on kOrigin, so a path offset can be added to kOrigin to get the expected position.
    return place(ObjectType::MovingGround, Rect::around(kOrigin, {156, 32}), properties);
  }

  static constexpr Vec2 kOrigin{300, 300};
  // Each point is relative to the one before: the corners are (0, 0), (200, 0) and (200, 150), and
  // the sides 200, 150 and 250 long.
  static constexpr const char* kTriangle = R"([{"x": 200, "y": 0}, {"x": 0, "y": 150}])";  // 600 px round
};

TEST_F(RidingTest, TheHeroStaysPutAndCanAlwaysJumpOff) {
  const struct {
    const char* name;
    ObjectType type;
    float height;
    ValueMap properties;
    Vec2 inASecond;
  } cases[] = {
      {"sideways", ObjectType::MovingGround, 32, {{"path", R"([{"x": 300, "y": 0}])"}}, {90, 0}},
      {"up", ObjectType::MovingGround, 32, {{"path", R"([{"x": 0, "y": 400}])"}, {"MoveSpeed", 240}}, {0, 240}},
      {"down", ObjectType::MovingGround, 32, {{"path", R"([{"x": 0, "y": -220}])"}, {"MoveSpeed", 150}}, {0, -150}},
      {"turning", ObjectType::MovingGround, 32, {{"path", R"([{"x": 9, "y": 12}])"}, {"direction", 1}}, {0, 0}},
      {"no path", ObjectType::MovingGround, 32, {{"count", 3}}, {0, 0}},
      {"no length", ObjectType::MovingGround, 32, {{"path", R"([{"x": 0, "y": 0}])"}, {"initTime", 1}}, {0, 0}},
      {"no speed", ObjectType::MovingGround, 32, {{"path", kTriangle}, {"MoveSpeed", 0}, {"count", 2}}, {0, 0}},
      {"pulley", ObjectType::PulleyGround, 32, {}, {0, -80}},
      {"belt", ObjectType::ConveyorGround, 40, {{"MoveSpeed", -60}}, {-60, 0}},
      {"cloud", ObjectType::Cloud, 26, {}, {0, 0}},
  };
  // The sideways case shows a speed of 90 where none is given. The turning path is 15 px long, so
  // 90 px are three trips there and back, and he ends where he began. A missing path, no length
  // and no speed must all leave the platform standing.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    board(test.type, test.height, test.properties);
    run(10);
    const Vec2 from = feet();
    for (int tick = 0; tick < 60; ++tick) {
      run();
      ASSERT_TRUE(physics()->isOnGround());
      ASSERT_EQ(state()->getState(), State::Idle);
      // The drawn hero must not lag behind his body, which would show as trembling on a moving
      // ground.
      ASSERT_LT(hero()->getPosition().distance(feet()), 0.01f);
    }
    EXPECT_LT(feet().distance(from + test.inASecond), 1);
    send(EventId::MoveRight);
    EXPECT_FALSE(runUntil([&] { return !physics()->isOnGround(); }, 15)) << "walking on it";
    const float takeOff = feet().y;
    send(EventId::Jump);
    // The height is counted from where he took off, so a ground that rises or sinks must neither
    // spoil the jump nor hold him back.
    EXPECT_TRUE(runUntil([&] { return feet().y > takeOff + 3.3f * kTile; }, 40));
  }
}

TEST_F(RidingTest, ARiderIsNotCarriedIntoTheLand) {
  const struct {
    const char* name;
    ObjectType type;
    ValueMap properties;
    Rect land;
  } cases[] = {
      {"platform under a wall", ObjectType::MovingGround, {{"path", R"([{"x": 400, "y": 0}])"}}, cell(7, 6, 1, 3)},
      {"platform past a ledge", ObjectType::MovingGround, {{"path", R"([{"x": 0, "y": -400}])"}}, cell(5, 4)},
      {"belt under a wall", ObjectType::ConveyorGround, {{"tileHeight", 32}, {"MoveSpeed", 220}}, cell(7, 6, 1, 3)},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    board(test.type, 32, test.properties);
    place(ObjectType::Ground, test.land);
    // Smaller than the hero and raised 6 px from his feet, so standing on land or leaning against
    // it does not count as being inside.
    const auto isInside = [&] { return Rect::at(feet() + Vec2{-12, 6}, {24, 36}).intersects(test.land); };
    EXPECT_FALSE(runUntil(isInside, 180));
  }
}

TEST_F(RidingTest, APlatformFollowsItsPath) {
  const struct {
    int direction;
    float initTime;
    Vec2 offset;
  } cases[] = {{0, 0, {200, 100}}, {0, 1.75f, {100, 75}}, {0, 603, {0, 0}}, {1, 1, {200, 100}}, {-1, 3, {100, 0}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Node* platform = placePlatform(
        {{"path", kTriangle}, {"MoveSpeed", 100}, {"direction", test.direction}, {"initTime", test.initTime}});
    start();
    run(175);  // three seconds, with the start
    EXPECT_LT(platform->getPosition().distance(kOrigin + test.offset), 2);
  }
}

TEST_F(RidingTest, SleepingPlatformsWaitEvenlySpacedAndComeHome) {
  Node* platform = placePlatform({{"path", kTriangle}, {"MoveSpeed", 200}, {"sleep", true}, {"count", 3}});
  start();
  runSeconds(1);
  // Three platforms on a round of 600 px stand 200 apart. The third is 400 along, 50 into the
  // slanting side: (200, 150) less (40, 30) is (160, 120).
  const std::vector<Vec2> places{{0, 0}, {200, 0}, {160, 120}};
  const std::vector platforms = findAll<MovingGround>();
  ASSERT_EQ(platforms.size(), places.size());
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_LT(platforms[i]->getPosition().distance(kOrigin + places[i]), 0.1f);
  }

  // His weight wakes the platform; once he is gone it must find its way back to the exact place it
  // started from.
  teleport(kOrigin + Vec2{0, 20});
  runSeconds(0.2f);
  EXPECT_GT(platform->getPosition().x, kOrigin.x);
  teleport({kTile, kTile + 1});
  runSeconds(5);
  EXPECT_LT(platform->getPosition().distance(kOrigin), 0.01f);
}

TEST_F(RidingTest, APulleyStopsWhenItsOtherSideIsAtTheTop) {
  board(ObjectType::PulleyGround, 32, {});
  runSeconds(4);
  const std::vector pans = findAll<PulleyGround>();
  ASSERT_EQ(pans.size(), 2u);
  // A pan's centre starts 16 px below kTop, and the area ends at kTop - 32 + 3 tiles. The way
  // between the two is 3 tiles less 16 px.
  const float rise = 3 * kTile - 16;
  EXPECT_NEAR(feet().y, kTop - rise, 1);
  // One pan sinks by as much as the other rises, so they end up twice that far apart.
  EXPECT_NEAR(pans[1]->getPosition().y - pans[0]->getPosition().y, 2 * rise, 0.1f);

  // Weight on the raised pan has to drive the pulley the whole way back and beyond, to the
  // opposite end.
  teleport(pans[1]->getPosition() + Vec2{0, 20});
  runSeconds(5);
  EXPECT_NEAR(pans[0]->getPosition().y - pans[1]->getPosition().y, 2 * rise, 0.1f);
}

TEST_F(RidingTest, APulleyLetsGoOfAHeroWhoseFeetSlipOffIt) {
  // How far below the pan his feet come to lie, while his body or his head still brushes its side.
  for (const float below : {28.0f, 34.0f}) {
    SCOPED_TRACE(below);
    board(ObjectType::PulleyGround, 32, {});
    const Node* pan = findAll<PulleyGround>().front()->getOwner();
    run(10);
    // Half of both widths, less half a pixel, so that he just overlaps the pan's side.
    const float reach = (pan->getContentSize().width + hero()->getContentSize().width) / 2 - 0.5f;
    teleport(pan->getPosition() - Vec2{reach, pan->getContentSize().height / 2 + below});
    ASSERT_TRUE(runUntil([&] { return physics()->isOnGround(); }));
    const float height = pan->getPosition().y;
    run(60);
    // Standing on the floor below, he must no longer weigh the pan down.
    EXPECT_NEAR(pan->getPosition().y, height, 0.1f);
  }
}

TEST_F(RidingTest, ARollerTurnsByItsFactorForEachPixelOfRope) {
  const struct {
    float factor;
    int direction;
    float degrees;  // for 10 px
  } cases[] = {{2, 1, 20}, {2, -1, -20}, {0, 1, 31.416f}, {-3, 1, 31.416f}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    auto* roller = create<Roller>("roller", test.factor);
    roller->setDirection(test.direction);
    roller->scroll(10);
    EXPECT_NEAR(roller->getChildren().front()->getRotation(), test.degrees, 0.001f);
  }
}

TEST_F(RidingTest, ACloudIsSolidOnlyFromAbove) {
  for (const PlayerForm form : {PlayerForm::Small, PlayerForm::Big}) {
    for (const float top : {1.6f, 2.0f, 3.0f, 4.3f, 4.7f, 5.5f}) {
      SCOPED_TRACE(top);
      draw({".@........", "##########"});
      // Half a tile thick with its top at `top`; the lowest ones stand in his way, and he must
      // walk through them.
      place(ObjectType::Cloud, cell(3, top - 0.5f, 5, 0.5f));
      start(form);
      send(EventId::MoveRight);
      EXPECT_TRUE(runUntil([&] { return feet().x > 5 * kTile; }));
      send(EventId::MoveStop);
      send(EventId::Jump);
      runSeconds(1.5f);
      // His jump brings his feet above 4.3 tiles but not to 4.7, so from the higher clouds he
      // comes back to the floor, at one tile.
      EXPECT_NEAR(feet().y, (top < 4.5f ? top : 1) * kTile, 1);
    }
  }
}

TEST_F(RidingTest, TheHeroWalksFromLandOverEveryLevelGround) {
  for (const auto& [type, height] : {std::pair{ObjectType::Cloud, 26.0f},
                                     {ObjectType::DropBridge, 26},
                                     {ObjectType::DropGround, kTile},
                                     {ObjectType::BrickGround, kTile},
                                     {ObjectType::MovingGround, 32},
                                     {ObjectType::ConveyorGround, 40}}) {
    SCOPED_TRACE(static_cast<int>(type));
    draw({"@.........", "###...####"});
    // Fills the gap of three tiles with its top level with the land on both sides; a catch at a
    // seam would make him miss the time limit below.
    place(type, {3 * kTile, kTile - height, 3 * kTile, height});
    start();
    send(EventId::MoveRight);
    EXPECT_TRUE(runUntil([&] { return feet().x > 7 * kTile; }, 110));
    EXPECT_NEAR(feet().y, kTile, 1);
  }
}

TEST_F(RidingTest, AGroundOutlivesItsRider) {
  for (const ObjectType type : {ObjectType::MovingGround, ObjectType::PulleyGround, ObjectType::ConveyorGround,
                                ObjectType::DropBridge, ObjectType::DropGround, ObjectType::Cloud}) {
    // One set of properties serves all the kinds.
    board(type, 32, {{"tileHeight", 32}, {"path", kTriangle}});
    run(10);
    state()->playerDie();
    EXPECT_TRUE(runUntil([&] { return !heard(events::kPlayerDead).empty(); }));
    // The ground still has to run for a while after its rider's node is gone.
    hero()->removeFromParent();
    runSeconds(3);
  }
}
}  // namespace
