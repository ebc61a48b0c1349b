/*
 * Runs single enemies in small drawn maps and checks what all kinds share: where their keys and
 * body shapes come from, sleeping and waking, walking, dying and what a death reports. A case
 * draws a field, has watch() place the enemy with its map properties, starts the world and steps
 * it until a state or place is reached. Whatever must hold from the first step, such as the facing
 * or notifyDeath, is set between watch() and start(). In the maps @ is the hero and # is ground.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "WatchedEnemyTest.h"
#include "game/components/ConfigComponent.h"
#include "game/data/TaskTargetType.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/walkers/EnemyAISpinyEgg.h"
#include "game/physics/PhysicsUnits.h"

namespace {

using Enemy = WatchedEnemyTest;

/// The bounds of each fixture of an enemy, in px from its feet, highest first.
std::vector<Rect> outlineOf(const Node& enemy) {
  const b2Body* body = enemy.getComponent<EnemyAI>()->getBody();
  std::vector<Rect> outline;
  for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    const Vec2 feet = enemy.getPosition();
    // Measured from the feet, so the numbers do not depend on where the enemy stands.
    outline.push_back(Rect::spanning(toPixels(box.lowerBound) - feet, toPixels(box.upperBound) - feet));
  }
  // Box2D's list does not promise the order in which the fixtures were made, so sorting makes them
  // comparable with the expected ones.
  std::ranges::sort(outline, std::greater{}, &Rect::maxY);
  return outline;
}

TEST_F(Enemy, TakesItsKeysFromTheMapThenItsEntryThenOneLevelOfSuper) {
  drawField();
  watch(EnemyType::FlyTurtle, 10, 1, {{"IdleTime", 2}});
  auto* config = _enemy->getComponent<ConfigComponent>();
  const auto entry = [](EnemyType type) { return EnemyManager::getInstance()->getEnemyConfig(type); };
  // Three sources in turn: IdleTime is set in the map, spine stands in the turtle's own entry, and
  // ActiveSpeed comes from the entry its super names.
  EXPECT_EQ(config->getInt("IdleTime", 0), 2);
  EXPECT_EQ(config->getString("spine"), "fly_turtle");
  EXPECT_EQ(config->getInt("ActiveSpeed", 0), entry(EnemyType::CarapoTrodder)["ActiveSpeed"].asInt());

  // Now the turtle is the super. Its spine is found, but ActiveSpeed lies one level further up and
  // is not looked for, so the fallback of 0 is returned.
  config->setDefault(ValueMap{{"type", 150}, {"super", static_cast<int>(EnemyType::FlyTurtle)}});
  EXPECT_EQ(config->getType(), 150);
  EXPECT_EQ(config->getString("spine"), "fly_turtle");
  EXPECT_EQ(config->getInt("ActiveSpeed", 0), 0);
  EXPECT_EQ(EnemyManager::getInstance()->newEnemy(static_cast<EnemyType>(150)), nullptr);
}

TEST_F(Enemy, TakesTheShapeOfItsBodyFromItsKeysAndStandsOnTheMiddleOfItsCell) {
  // The y of a point counts downwards, so -20 is 20 px above the feet. Turned to face left, x from
  // -10 to 30 becomes -30 to 10, hence the expected box that starts at -30 and is 40 wide.
  const ValueVector triangle{ValueMap{{"x", -10}, {"y", 0}}, ValueMap{{"x", 30}, {"y", 0}},
                             ValueMap{{"x", 30}, {"y", -20}}};
  const struct {
    ValueMap properties;
    bool placedFacingLeft;
    // Each is x, y, width and height from the feet, the highest first. A body of 40 by 60 has a
    // foot 40 wide and a waist 39 wide that starts at 20.
    std::vector<Rect> outline;
  } cases[] = {
      // A foot, and a waist a pixel narrower from the middle of the foot to the top.
      {{{"bodyWidth", 40}, {"bodyHeight", 60}}, false, {{-19.5f, 20, 39, 40}, {-20, 0, 40, 40}}},
      {{{"bodyWidth", 60}, {"bodyHeight", 40}}, false, {{-30, 0, 60, 40}}},
      // Without both it takes the size of its cell.
      {{{"bodyWidth", 30}, {"bodyHeight", 0}}, false, {{-25.5f, 26, 51, 26}, {-26, 0, 52, 52}}},
      // An outline is drawn for facing right.
      {{{"points", triangle}}, true, {{-30, 0, 40, 20}}},
  };
  for (const auto& [properties, placedFacingLeft, outline] : cases) {
    SCOPED_TRACE(outline.front().width);
    drawField();
    ValueMap standing = properties;
    // Standing still, so that its place can be checked against the middle of column 10, which is
    // 10.5 tiles.
    standing["MoveSpeed"] = 0;
    watch(EnemyType::Mumpet, 10, 1, standing);
    if (placedFacingLeft) _enemy->setScaleX(-1);
    start();
    EXPECT_NEAR(where().x, 10.5f * kTile, 0.01f);
    EXPECT_NEAR(where().y, kTile, 0.5f);
    const std::vector<Rect> built = outlineOf(*_enemy);
    // Must stop here on a mismatch, as the loop indexes both lists.
    ASSERT_EQ(built.size(), outline.size());
    for (size_t index = 0; index < outline.size(); ++index) {
      // Box2D pads a polygon by a skin of a third of a pixel.
      EXPECT_NEAR(built[index].x, outline[index].x, 0.5f);
      EXPECT_NEAR(built[index].y, outline[index].y, 0.5f);
      EXPECT_NEAR(built[index].maxX(), outline[index].maxX(), 0.5f);
      EXPECT_NEAR(built[index].maxY(), outline[index].maxY(), 0.5f);
    }
  }
}

TEST_F(Enemy, PlaysTheDeathOfItsKindOrElsePlainDeathOrElseGoesAtOnce) {
  // The Mumpet has a death for each kind, while the Spiny, stomped, falls back to its plain one.
  const struct {
    EnemyType type;
    int kind;
    std::string animation;  ///< empty for none
  } cases[] = {
      {EnemyType::Mumpet, Hittable::kStomped, "die1"},
      {EnemyType::Mumpet, Hittable::kKnockedAway, "die2"},
      {EnemyType::Spiny, Hittable::kStomped, "die"},
      // The boulder's only death is for being knocked away.
      {EnemyType::AngryBoulder, Hittable::kStomped, ""},
  };
  for (const auto& [type, kind, animation] : cases) {
    SCOPED_TRACE(animation);
    drawField();
    watch(type, 6, 1);
    start();
    enemy()->die(kind);
    if (animation.empty()) {
      // With no animation to wait for, it is gone straight after die(), without a step of the
      // world.
      EXPECT_TRUE(isGone());
      continue;
    }
    const auto playing = [this] { return _enemy->getComponent<SpineComponent>()->getTrackInfo(0)->getName(); };
    ASSERT_TRUE(is(State::Die));
    EXPECT_EQ(playing(), animation);
    // A second death while it is dying changes nothing.
    _enemy->getComponent<EnemyState>()->enemyDie(kind == Hittable::kStomped ? Hittable::kKnockedAway : kind);
    // One step, so that an animation wrongly started by the second death would show.
    run();
    EXPECT_EQ(playing(), animation);
    EXPECT_TRUE(runUntil([this] { return isGone(); }, 60));
  }
}

TEST_F(Enemy, WalksInStepWithItsSpeedForwardsOrBackwards) {
  for (const EnemyType type : {EnemyType::Mumpet, EnemyType::Maulgrim}) {
    SCOPED_TRACE(static_cast<int>(type));
    drawField();
    // The long jump and attack times keep both kinds walking for the second that is watched.
    watch(type, 10, 1, {{"MoveSpeed", -50}, {"Left", -150}, {"Right", 150}, {"JumpTime", 60}, {"AttackTime", 60}});
    start();
    runSeconds(1);
    const skeleton::TrackEntry* walk = _enemy->getComponent<SpineComponent>()->getTrackInfo(0);
    ASSERT_NE(walk, nullptr);
    EXPECT_TRUE(walk->getName() == "move" || walk->getName() == "back") << walk->getName();
    // A speed of 50 either way plays the walk at half pace, so 100 px a second is its normal pace.
    EXPECT_FLOAT_EQ(walk->getTimeScale(), 0.5f);
  }
}

TEST_F(Enemy, SleepsUntilItIsSeenAndThenStaysAwake) {
  draw({".@", std::string(60, '#')});
  // Two rows above the ground, so that sleeping also shows in its not falling.
  watch(EnemyType::Mumpet, 40, 3);
  start();
  const Vec2 bed = where();
  runSeconds(1);
  EXPECT_EQ(where(), bed);

  // Ten columns away is near enough to wake it. Three steps later the hero is far off again, and
  // it must go on all the same.
  teleport({30 * kTile, kTile});
  run(3);
  teleport({kTile, kTile});
  runSeconds(2);
  EXPECT_NEAR(where().y, kTile, 1);
  // Two seconds of walking towards the hero at 70 px a second.
  EXPECT_NEAR(where().x, bed.x - 140, 5);
}

TEST_F(Enemy, WalkersKeepTheirFeetAtSeamsCrossHillsAndTurnAtWalls) {
  for (const EnemyType type :
       {EnemyType::Mumpet, EnemyType::CarapoTrodder, EnemyType::SpinyEgg, EnemyType::RunningBomb}) {
    SCOPED_TRACE(static_cast<int>(type));
    draw({".@#...../#\\......#",  //
          "##################"});
    watch(type, 16, 1, {{"MoveSpeed", -100}});
    start();
    ASSERT_TRUE(runUntilIs(State::Move));
    // Leaves out the first steps of the walk, before its feet are watched.
    run(5);
    // A hatched egg has corners for feet, which may skip by less than a pixel.
    const auto stumbles = [&] {
      return type == EnemyType::SpinyEgg ? where().y > kTile + 1.5f : !enemy()->isOnGround();
    };
    EXPECT_FALSE(runUntil(stumbles, 120));
    for (const bool right : {true, false}) {
      ASSERT_TRUE(runUntil([&] { return enemy()->getFaceDirection() == right; }, 900));
      // The walls are columns 2 and 17, and it turns in the middle of the cell before each: column
      // 3 on the left, 16 on the right.
      EXPECT_NEAR(where().x, right ? 3.5f * kTile : 16.5f * kTile, 6);
    }
  }
}

TEST_F(Enemy, AStompScoresAndCountsOnceAndLeavesNothing) {
  drawField();
  watch(EnemyType::Mumpet, 10, 1);
  enemy()->notifyDeath = true;
  start();
  ASSERT_TRUE(stomp());
  EXPECT_TRUE(isPlaying("enemy/sfx_mumpet_die.mp3"));
  EXPECT_TRUE(runUntil([this] { return isGone(); }, 60));
  EXPECT_FALSE(isHeroHurt());
  // Asserted, since the next line takes the first element.
  ASSERT_EQ(heard(events::kUpdateScore).size(), 1u);
  EXPECT_EQ(heard(events::kUpdateScore)[0]["score"].asInt(), 100);
  EXPECT_EQ(heard(events::kEnemyDie).size(), 1u);
  ASSERT_EQ(heard(events::kUpdateDailyTask).size(), 1u);
  EXPECT_EQ(heard(events::kUpdateDailyTask)[0]["type"].asInt(), static_cast<int>(TaskTargetType::KillMumpet));
}

TEST_F(Enemy, HurtsAgainWhenTheBlinkingEndsOnlyIfTheHeroStillTouchesIt) {
  struct Case {
    float gap;  // between their middles while he blinks
    bool dies;
  };
  // At 38 px the two touch. A gap of 30 keeps them touching, while 43 parts them.
  for (const auto [gap, dies] : {Case{30, true}, Case{43, false}}) {
    drawField();
    watch(EnemyType::Mumpet, 10, 1, {{"MoveSpeed", 0}});
    // Big, so that the first touch only makes him blink and he can still die of a second.
    start(PlayerForm::Big);
    teleport(where() - Vec2{38, 0});
    ASSERT_TRUE(runUntil([this] { return state()->isInvulnerable() && world()->isRunning(); }));
    // Moving off to 100 and back starts a new contact while he blinks. It cannot hurt him then, so
    // the end of the blinking has to look for contacts that already exist.
    for (const float distance : {100.0f, 38.0f, gap}) {
      teleport(where() - Vec2{distance, 0});
      run(3);
    }
    EXPECT_FALSE(state()->isDead());
    ASSERT_TRUE(runUntil([this] { return !state()->isInvulnerable(); }));
    run(2);
    EXPECT_EQ(state()->isDead(), dies) << gap;
  }
}

TEST_F(Enemy, FallingOutOfTheWorldCountsOnce) {
  struct Case {
    EnemyType type;
    bool killedFirst;
    std::size_t tasks;
  };
  // The fall alone counts for the CarapoTrodder's daily task but not for the Mumpet's, and one
  // shot on the way down must not count twice. Only the shot brings a score.
  for (const auto [type, killedFirst, tasks] :
       {Case{EnemyType::Mumpet, false, 0}, Case{EnemyType::CarapoTrodder, false, 1},
        Case{EnemyType::CarapoTrodder, true, 1}}) {
    draw({".@........", "###....###"});
    watch(type, 8, 1);
    enemy()->notifyDeath = true;
    start();
    // Already below the map but not yet removed, so the shot and the fall both claim the same
    // enemy.
    ASSERT_TRUE(runUntil([this] { return where().y < 0; }));
    if (killedFirst) enemy()->hit({1, HitType::PlayerBullet});
    ASSERT_TRUE(runUntil([this] { return isGone(); }));
    EXPECT_EQ(heard(events::kUpdateDailyTask).size(), tasks);
    EXPECT_EQ(heard(events::kEnemyDie).size(), 1u);
    EXPECT_EQ(heard(events::kUpdateScore).empty(), !killedFirst);
  }
}

TEST_F(Enemy, AThrownEggHatchesUnseenAndMakesForTheHero) {
  draw({".@", std::string(60, '#')});
  // Started first, so that the egg appears in a world that is already running, as a thrown one
  // does.
  start();
  watch(EnemyType::SpinyEgg, 40, 6, {{"MoveSpeed", 65}});
  // At 40 columns from the hero an enemy would sleep; being thrown is what lets this one hatch
  // there.
  _enemy->getComponent<EnemyAISpinyEgg>()->thrown = true;
  ASSERT_TRUE(runUntilIs(State::Active));
  const Vec2 nest = where();
  ASSERT_TRUE(runUntilIs(State::Move));
  // It does not drift while it hatches. After that, two seconds at 65 bring it 130 px towards the
  // hero.
  EXPECT_NEAR(where().x, nest.x, 0.1f);
  runSeconds(2);
  EXPECT_NEAR(where().x, nest.x - 130, 5);
  EXPECT_NEAR(where().y, kTile, 1);
}

}  // namespace
