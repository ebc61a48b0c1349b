/*
 * Plays small stages drawn as text in which the hero bumps boxes, collects items, climbs vines and
 * reaches the goal. Results are read mostly from the events heard since the stage started, along
 * with the hero's form and the nodes that remain. A test draws the yard, places its objects and
 * then calls `start`, and many repeat this in a loop, so each round begins with a fresh stage and
 * no events heard. Objects placed after `start` join a stage that is already running.
 */
#include <algorithm>

#include "game/components/SpineComponent.h"
#include "game/data/TaskTargetType.h"
#include "game/objects/ObjectType.h"
#include "game/objects/items/CoinPhysics.h"
#include "game/objects/items/ItemBox.h"
#include "game/objects/items/Mushroom.h"
#include "game/objects/items/StarPhysics.h"
#include "support/StageTest.h"

namespace {
class Items : public StageTest {
 protected:
  /// A walled yard with the hero in column 3, under where the tests hang a box.
  void drawYard() { draw({"#..@......#", "###########"}); }
  // The box fills row 4, so its underside is three tiles above the floor, within reach of a jump,
  // and its top is at five tiles.
  Node* hangBox(ObjectType type, ValueMap contents) { return place(type, cell(3, 4), std::move(contents)); }

  void jumpAndLand() {
    send(EventId::Jump);
    // Without these ticks he would still count as standing on the ground and the wait below would
    // end before the jump began.
    run(5);
    ASSERT_TRUE(runUntil([&] { return physics()->isOnGround(); }));
    run(2);
  }

  long progress(TaskTargetType task) {
    // Counts the posts for one task, not the amounts they may carry.
    return std::ranges::count_if(heard(events::kUpdateDailyTask),
                                 [task](const Value& post) { return post["type"].asInt() == static_cast<int>(task); });
  }

  static std::string playing(const Node* node) {
    return node->getComponent<SpineComponent>()->getTrackInfo(0)->getName();
  }
};

TEST_F(Items, ABoxGivesItsItemsThenItsCoinsThenNothing) {
  for (const ObjectType type : {ObjectType::ItemBox, ObjectType::ItemBoxInvisible, ObjectType::ItemBoxBrick}) {
    SCOPED_TRACE(static_cast<int>(type));
    drawYard();
    // Lists and numbers may come as text, as here, or as plain numbers, as in the tests below.
    Node* box = hangBox(type, {{"items", "[22, 5]"}, {"gold", "2"}});  // nothing is of kind 5
    start();
    EXPECT_EQ(box->isVisible(), type != ObjectType::ItemBoxInvisible);
    // Coins heard after each of five jumps: the mushroom, the unknown kind 5 that still uses up a
    // blow, two coins, then an empty box.
    for (const unsigned coins : {0, 0, 1, 2, 2}) {
      // Checked before the jump, so the brick look lasts through the fourth blow, which brings the
      // second coin, and is gone by the fifth.
      EXPECT_EQ(box->getChild("brick") != nullptr,
                type == ObjectType::ItemBoxBrick && heard(events::kEarnCoin).size() < 2);
      jumpAndLand();
      EXPECT_EQ(heard(events::kEarnCoin).size(), coins);
    }
    // The hidden box has to be seen once it was hit.
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(findAll<Mushroom>().size(), 1u);
    // Four blows count; the fifth, on the empty box, does not.
    EXPECT_EQ(progress(TaskTargetType::HitItemBox), 4);
    EXPECT_EQ(progress(TaskTargetType::CollectCoin), 2);
  }
}

TEST_F(Items, OnlyABumpOrAShellOpensABoxAndAHiddenOneBearsNobody) {
  // Dropped from six tiles, he comes to rest on the top of the plain box, at five, but falls
  // through the hidden one to the floor, at one.
  for (const auto& [type, restingRow] : {std::pair{ObjectType::ItemBox, 5.0f}, {ObjectType::ItemBoxInvisible, 1.0f}}) {
    drawYard();
    auto* box = hangBox(type, {{"gold", 1}})->getComponent<ItemBox>();
    start();
    teleport({feet().x, 6 * kTile});
    runSeconds(1.5f);
    EXPECT_NEAR(feet().y, restingRow * kTile, 2);
    box->destroyGround(nullptr, HitType::Explosion);
    EXPECT_TRUE(heard(events::kEarnCoin).empty());
    box->destroyGround(nullptr, HitType::Shell);
    EXPECT_EQ(heard(events::kEarnCoin).size(), 1u);
  }
}

TEST_F(Items, EachPowerUpHasItsEffect) {
  using enum PlayerForm;
  const struct {
    ObjectType type;
    PlayerForm before, after;
    std::optional<TaskTargetType> task;
  } kCases[] = {
      {ObjectType::MushroomTransform, Small, Big, TaskTargetType::CollectMushroom},
      {ObjectType::MushroomTransform, Flower, Flower, TaskTargetType::CollectMushroom},
      {ObjectType::Flower, Small, Flower, TaskTargetType::CollectFlower},
      {ObjectType::Star, Big, Big, TaskTargetType::CollectStar},
      {ObjectType::MushroomLifeUp, Small, Small, {}},
  };
  for (const auto& test : kCases) {
    SCOPED_TRACE(static_cast<int>(test.type));
    drawYard();
    start(test.before);
    // Put right at his feet, so only the time it takes to emerge can delay the effect.
    place(test.type, {})->setPosition(feet());
    run(15);
    EXPECT_TRUE(heard(events::kUpdateScore).empty()) << "it is still emerging";
    runSeconds(2);
    EXPECT_TRUE(findAll<Mushroom>().empty());
    EXPECT_EQ(state()->getForm(), test.after);
    // Two seconds after it was taken the star must still be at work.
    EXPECT_EQ(state()->isInvincible(), test.type == ObjectType::Star);
    EXPECT_EQ(heard(events::kLifeUp).size(), test.task ? 0u : 1u);
    EXPECT_EQ(heard(events::kUpdateScore).size(), 1u);
    EXPECT_TRUE(!test.task || progress(*test.task) == 1);
  }
}

TEST_F(Items, RoamersDropOffTheirBoxAndTurnAtAWallAndOnlyTheStarBounces) {
  for (const ObjectType type : {ObjectType::MushroomTransform, ObjectType::Star}) {
    // The tall wall on the right turns back whatever rolls off the box; on the left there is only
    // one block.
    draw({"..........#", "..........#", "..........#", "#..@......#", "###########"});
    hangBox(ObjectType::ItemBox, {{"items", static_cast<int>(type)}});
    start();
    jumpAndLand();
    // The reference keeps the roamer alive over the many frames that follow, and `at` throws if
    // the box gave nothing.
    const RefPtr roamer(findAll<Mushroom>().at(0));
    // The floor's top is at one tile, so this is the moment it lands.
    ASSERT_TRUE(runUntil([&] { return roamer->getPosition().y < kTile + 2; }));
    // Half a second to rise a tile off the floor again, which only a bouncing roamer does.
    EXPECT_EQ(runUntil([&] { return roamer->getPosition().y > 2 * kTile; }, 30), type == ObjectType::Star);
    EXPECT_TRUE(runUntil([&] { return roamer->getVelocity().x < -1; }));
  }
}

TEST_F(Items, APowerUpThatFallsOutOfTheStageIsGone) {
  // Land lies under the first column only, so an item at three tiles has nothing to land on.
  draw({"@.", "#."});
  start();
  place(ObjectType::MushroomLifeUp, {})->setPosition({3 * kTile, kTile});
  runSeconds(2);
  EXPECT_TRUE(findAll<Mushroom>().empty());
  EXPECT_TRUE(heard(events::kLifeUp).empty());
}

TEST_F(Items, ACoinAndACheckPointWorkOnce) {
  drawYard();
  int collected = 0;
  place(ObjectType::Coin, cell(5, 1))->getComponent<CoinPhysics>()->collectCallback = [&] { ++collected; };
  const Node* lantern = place(ObjectType::CheckPoint, cell(7, 1));
  start();
  EXPECT_EQ(playing(lantern), "idle");
  // The hero passes both objects on the way out and again on the way back; the second pass must
  // add nothing.
  for (const EventId way : {EventId::MoveRight, EventId::MoveLeft}) {
    send(way);
    runSeconds(2);
  }
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(heard(events::kEarnCoin).size(), 1u);
  EXPECT_EQ(progress(TaskTargetType::CollectCoin), 1);
  EXPECT_TRUE(findAll<CoinPhysics>().empty());
  // One score for the coin and one for the checkpoint.
  EXPECT_EQ(heard(events::kUpdateScore).size(), 2u);
  EXPECT_EQ(playing(lantern), "idle2");
  ASSERT_EQ(heard(events::kCheckPoint).size(), 1u);
  // The event carries the middle of column 7 and the top of the floor.
  EXPECT_EQ(heard(events::kCheckPoint)[0], Value(ValueMap{{"x", 7.5f * kTile}, {"y", kTile}}));
}

TEST_F(Items, AVineIsClimbedToItsTopWhetherPlacedOrGrown) {
  for (const bool grown : {false, true}) {
    drawYard();
    if (grown) {
      // Item 16 grows into a vine whose size is given by the box's "vine" entry, itself JSON held
      // as text.
      hangBox(ObjectType::ItemBox, {{"items", 16}, {"vine", R"({"width": 52, "height": 416})"}});
    } else {
      // Rows 1 to 12, so the top is at 13 tiles, between the two limits checked below.
      place(ObjectType::Vine, cell(3, 1, 1, 12));
    }
    start();
    if (grown) {
      jumpAndLand();
      EXPECT_TRUE(isPlaying("CHARACTER/sfx_tree_grow up.mp3"));
      // The grown vine starts above the box, so he has to stand on the box's top to reach it.
      teleport({feet().x, 5 * kTile + 1});
      run(10);
    }
    send(EventId::MoveUp);
    EXPECT_TRUE(runUntil([&] { return feet().y > 12 * kTile; }));
    EXPECT_FALSE(runUntil([&] { return feet().y > 14 * kTile; }, 90));
    EXPECT_FALSE(isPlaying("CHARACTER/sfx_tree_grow up.mp3"));
  }
}

TEST_F(Items, TheGoalWalksTheHeroIntoTheKeepFromAnyHeight) {
  for (const float row : {1.0f, 12.0f}) {
    draw({"@.................", "##################"});
    const Node* goal =
        place(ObjectType::EndPoint, cell(4, 1, 1, 14), {{"castleDistance", 260}, {"castleDoorOffset", 20}});
    start();
    send(EventId::RunStart);
    send(EventId::MoveRight);
    ASSERT_TRUE(runUntil([&] { return feet().x > 3.5f * kTile; }));
    // Changes his height just short of the pole, so that he meets it near the floor in one round
    // and high up in the other.
    physics()->setBodyTransform({feet().x, row * kTile + 1}, 0);
    ASSERT_TRUE(runUntil([&] { return !heard(events::kEndPointStart).empty(); }));
    // Orders given after the goal was touched must not count; the exact end position below would
    // show it if they did.
    send(EventId::MoveLeft);
    send(EventId::Jump);
    ASSERT_TRUE(runUntil([&] { return state()->getState() == State::Move; }));
    EXPECT_LT(feet().x, goal->getPosition().x) << "it comes down at the pole";
    runSeconds(3);
    EXPECT_TRUE(state()->isInvincible());
    EXPECT_EQ(hero()->getPosition().x, goal->getPosition().x + 280);
    EXPECT_NEAR(hero()->getPosition().y, kTile, 2);
    for (const char* event : {events::kEndPointStart, events::kUpdateScore, events::kEndPointFinished}) {
      // Touching the goal scores, starts and finishes once each, however long he stays near it.
      EXPECT_EQ(heard(event).size(), 1u) << event;
    }
  }
}

TEST_F(Items, TheStageCanEndInTheMiddleOfAnything) {
  drawYard();
  auto* box = hangBox(ObjectType::ItemBoxBrick, {{"items", "[16, 19]"}, {"gold", 1}})->getComponent<ItemBox>();
  start();
  // One blow for each thing inside: the two items, then the coin.
  for (int blow = 0; blow < 3; ++blow) box->destroyGround(nullptr, HitType::Shell);
  place(ObjectType::Coin, cell(3, 1));
  place(ObjectType::EndPoint, cell(3, 1, 1, 5));
  // With the vine growing, the coin and the goal both on the hero's cell and the star's effect
  // running, everything is under way when he is removed.
  StarPhysics::active(hero(), StarPhysics::kConfiguredTime);
  run(5);
  hero()->removeFromParent();
  run(5);
  drawYard();
  start();
  // The new stage must run clean of the old one: no sound left playing and no finish arriving
  // late.
  runSeconds(1);
  EXPECT_FALSE(isPlaying("CHARACTER/sfx_tree_grow up.mp3"));
  EXPECT_TRUE(heard(events::kEndPointFinished).empty());
}
}  // namespace
