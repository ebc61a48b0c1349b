/*
 * Tries the enemies that wait for the hero, follow him or shoot at him: when they act, how far
 * they move, and what their shots do. Tests place one with watch, start the stage and then wait
 * for a state or, through runUntilThereIs, for a projectile. Many bring the hero near or take him
 * away with teleport, since his distance is what sets several kinds off. trace condenses a stretch
 * of time into the box an enemy moved in, so a height of 0 means that it did not rise or sink.
 * Loops over kinds or columns draw the field again for each pass.
 */
#include <box2d/b2_body.h>

#include <algorithm>

#include "WatchedEnemyTest.h"
#include "game/components/Terrain.h"
#include "game/enemies/stalkers/MaulgrimBulletPhysics.h"
#include "game/enemies/stalkers/RocketorPhysics.h"
#include "game/enemies/stalkers/SnapvineBulletPhysics.h"
#include "game/enemies/walkers/EnemyAISpinyEgg.h"

namespace {

class Stalkers : public WatchedEnemyTest {
 protected:
  template <typename T>
  bool runUntilThereIs(int maxTicks = 600) {
    return runUntil([this] { return !findAll<T>().empty(); }, maxTicks);
  }

  /// The box that holds the enemy's feet over that time.
  Rect trace(int ticks) {
    Vec2 low = where();
    Vec2 high = where();
    for (int tick = 0; tick < ticks; ++tick) {
      run();
      low = {std::min(low.x, where().x), std::min(low.y, where().y)};
      high = {std::max(high.x, where().x), std::max(high.y, where().y)};
    }
    return Rect::spanning(low, high);
  }
};

TEST_F(Stalkers, MaulgrimPacesHisBeatFacingTheHero) {
  drawField();
  watch(EnemyType::Maulgrim, 14, 1, {{"JumpTime", 60}});
  start();
  EXPECT_TRUE(runUntilIs(State::Back));
  const Rect beat = trace(500);
  // He is placed in cell 14, whose middle is 14.5, and walks two tiles to either side. The 500
  // ticks have to cover both ends.
  EXPECT_NEAR(beat.x, 12.5f * kTile, 3);
  EXPECT_NEAR(beat.maxX(), 16.5f * kTile, 3);
  // He keeps facing left, where the hero is, in both directions of his walk.
  EXPECT_FALSE(enemy()->getFaceDirection());
}

TEST_F(Stalkers, PacersSwingTheirHandsInStepWithTheirFeet) {
  for (const EnemyType type : {EnemyType::Maulgrim, EnemyType::Grokkar}) {
    for (const float speed : {30.0f, 150.0f}) {
      SCOPED_TRACE(format("type %d at %g px/s", static_cast<int>(type), speed));
      drawField();
      // The long timers keep attacks and jumps from taking over the tracks during the measurement.
      // Each kind gets the whole set.
      const ValueMap calm{{"JumpTime", 60}, {"AttackTime", 60}, {"ShootTime", 60}, {"weapon", 1}};
      ValueMap properties{{"MoveSpeed", speed}, {"Right", 500}};
      properties.insert(calm.begin(), calm.end());
      watch(type, 8, 1, properties);
      start();
      ASSERT_TRUE(runUntilIs(State::Back));
      const auto* animation = _enemy->getComponent<SpineComponent>();
      const auto played = [&](int track) { return animation->getTrackInfo(track)->getTrackTime(); };
      const float feet = played(SpineComponent::kBodyTrack);
      const float hands = played(SpineComponent::kHandTrack);
      run(60);
      // In 60 ticks the animation advances by a hundredth of the speed in seconds: 0.3 at 30 and
      // 1.5 at 150. Both tracks must agree, or hands and feet drift apart.
      EXPECT_NEAR(played(SpineComponent::kBodyTrack) - feet, speed / 100, 0.02f);
      EXPECT_NEAR(played(SpineComponent::kHandTrack) - hands, speed / 100, 0.02f);
    }
  }
}

TEST_F(Stalkers, MaulgrimThrowsAFanTowardsTheHero) {
  const std::vector<std::vector<float>> fans{{7.5f}, {7.5f, 0, -7.5f}};
  for (const std::vector<float>& fan : fans) {
    drawField();
    // At 3000 a mallet flies nearly straight for the tick or two before it is measured, so its
    // angle is still that of the throw.
    const Value level = ValueMap{{"x", 3000}, {"y", 0}};
    watch(EnemyType::Maulgrim, 14, 1, {{"AttackCount", static_cast<int>(fan.size())}, {"bulletVelocity", level}});
    start();
    ASSERT_TRUE(runUntilThereIs<MaulgrimBulletPhysics>());
    run();
    const auto mallets = findAll<MaulgrimBulletPhysics>();
    ASSERT_EQ(mallets.size(), fan.size());
    for (std::size_t index = 0; index < fan.size(); ++index) {
      const Vec2 velocity = mallets[index]->getVelocity();
      // The mallets fly to the left, so x is negated to measure the angle from that direction,
      // upwards positive. 57.3 turns radians into degrees. A single mallet takes the first angle
      // of the fan, 7.5, not the middle one.
      EXPECT_NEAR(std::atan2(velocity.y, -velocity.x) * 57.3f, fan[index], 1.5f);
    }
  }
}

TEST_F(Stalkers, MaulgrimJumpsUpThroughAFloorAndDownAgain) {
  drawField();
  place(ObjectType::BrickGround, cell(9, 4, 11));
  watch(EnemyType::Maulgrim, 14, 1, {{"JumpTime", 0.5f}, {"AttackTime", 60}});
  start();
  for (const float row : {5.0f, 1.0f, 5.0f}) {
    EXPECT_TRUE(
        runUntil([&] { return std::abs(where().y - row * kTile) < 2 && (is(State::Move) || is(State::Back)); }, 150))
        << row;
  }
}

TEST_F(Stalkers, MaulgrimFallsWhenTheTileUnderHimGoes) {
  drawField();
  auto* bricks = place(ObjectType::BrickGround, cell(12, 3, 5))->getComponent<PhysicsComponent>();
  watch(EnemyType::Maulgrim, 14, 4, {{"JumpTime", 60}, {"MoveSpeed", 120}});
  start();
  runSeconds(1.5f);
  // Takes the first tile each time until none is left. This relies on destroyGround removing the
  // fixture from the body at once.
  while (b2Fixture* tile = bricks->getBody()->GetFixtureList()) {
    PhysicsComponent::of<Terrain>(tile)->destroyGround(tile, HitType::Explosion);
  }
  EXPECT_TRUE(runUntilIs(State::Fall, 10));
}

TEST_F(Stalkers, SnapvineHurtsOnlyOnceItHasSprung) {
  drawField();
  watch(EnemyType::Snapvine, 8, 1);
  start();
  ASSERT_TRUE(runUntilIs(State::Idle));
  // The hero stands on the very spot while it is still hidden, and is unhurt half a second after
  // it becomes Active. The injury has to come within the next 30 ticks.
  teleport(where());
  ASSERT_TRUE(runUntilIs(State::Active));
  runSeconds(0.5f);
  EXPECT_FALSE(isHeroHurt());
  EXPECT_TRUE(runUntil([this] { return isHeroHurt(); }, 30));
}

TEST_F(Stalkers, ShooterSpitsThroughAWallAndTheShotIsSpent) {
  draw({"....#...................", ".@..#...................", "########################"});
  watch(EnemyType::SnapvineShooter, 8, 1);
  start(PlayerForm::Big);
  ASSERT_TRUE(runUntil([this] { return isHeroHurt(); }));
  // The wall at column 4 lies between the two and does not stop the shot, but the hero does: it is
  // gone as soon as he is hurt.
  EXPECT_TRUE(findAll<SnapvineBulletPhysics>().empty());
}

TEST_F(Stalkers, BoulderDropsForANearHeroBreaksALayerRestsAndReturns) {
  drawField();
  auto* bricks = place(ObjectType::BrickGround, cell(10, 3))->getComponent<PhysicsComponent>();
  watch(EnemyType::AngryBoulder, 10, 7);
  start();
  const Vec2 home = where();
  // The distance that sets it off lies between these two positions: 110 to the side leaves it
  // hanging, 95 brings it down.
  teleport({home.x - 110, kTile});
  EXPECT_FALSE(runUntilIs(State::Fall, 30));
  teleport({home.x - 95, kTile});
  ASSERT_TRUE(runUntilIs(State::Active));
  // The brick was a single tile, so an empty fixture list means that it broke under the fall.
  EXPECT_EQ(bricks->getBody()->GetFixtureList(), nullptr);
  teleport({kTile, kTile});
  EXPECT_LT(trace(50).height, 0.01f);
  ASSERT_TRUE(runUntilIs(State::Idle));
  EXPECT_LT(where().distance(home), 0.1f);
}

TEST_F(Stalkers, FishWaitsBelowTheWorldLeapsOnceAndGoes) {
  drawField();
  watch(EnemyType::FlyingFish, 14, -3);
  start();
  // The fish is below the bottom of the world here and must neither move nor be removed until the
  // hero comes near.
  EXPECT_EQ(trace(60).height, 0);
  ASSERT_FALSE(isGone());
  teleport({18 * kTile, kTile});
  EXPECT_TRUE(runUntil([this] { return where().y > 2 * kTile; }));
  EXPECT_TRUE(runUntil([this] { return isGone(); }));
}

TEST_F(Stalkers, LavaBubbleLeapsFromOneHeightWhileTheHeroIsNear) {
  drawField();
  watch(EnemyType::LavaBubble, 18, -2);
  start();
  const Vec2 bed = where();
  EXPECT_EQ(trace(120).height, 0);
  teleport({12 * kTile, kTile});
  for (int leap = 0; leap < 2; ++leap) {
    ASSERT_TRUE(runUntilIs(State::Jump));
    // The 120 ticks contain the whole leap, up and back, so the next line can expect it in its bed
    // again.
    EXPECT_NEAR(trace(120).height, 6.5f * kTile, kTile / 2);
    EXPECT_LT(where().distance(bed), 0.01f);
  }
}

TEST_F(Stalkers, NimboloFollowsAtItsHeightAndDropsABurr) {
  drawField();
  watch(EnemyType::Nimbolo, 12, 6);
  start();
  ASSERT_TRUE(runUntilThereIs<EnemyAISpinyEgg>());
  // It has come to within 100 of the hero by the time it throws, while its height has not changed.
  EXPECT_NEAR(where().x, feet().x, 100);
  EXPECT_NEAR(where().y, 6 * kTile, 0.1f);
  EXPECT_TRUE(findAll<EnemyAISpinyEgg>().front()->thrown);
}

TEST_F(Stalkers, OneKilledInItsWindUpThrowsNothing) {
  for (const EnemyType type : {EnemyType::Maulgrim, EnemyType::SnapvineShooter, EnemyType::Nimbolo}) {
    drawField();
    watch(type, 2.5f, 3, {{"AttackTime", 0.2f}, {"MoveSpeed", 0}});
    start();
    // Ends the run just as the AttackTime of 0.2 is up, so the hit comes during the wind-up. A
    // count above one would be the enemy and something it threw.
    runSeconds(0.2f);
    enemy()->hit({1, HitType::PlayerBullet});
    EXPECT_FALSE(runUntil([this] { return findAll<EnemyAI>().size() > 1; }, 90)) << static_cast<int>(type);
    EXPECT_TRUE(isGone());
  }
}

TEST_F(Stalkers, CannonFiresAtTheHeroFromEitherSideButNotFromOffScreen) {
  // Columns 4 and 16 are six tiles to either side of the hero at column 10. Column 45 is out of
  // view, and no rocket may appear from there.
  for (const auto& [column, hits] : {std::pair{4, true}, {16, true}, {45, false}}) {
    draw({"..........@", std::string(50, '#')});
    place(EnemyType::TurtleCannon, cell(static_cast<float>(column), 1));
    start(PlayerForm::Big);
    ASSERT_EQ(runUntilThereIs<RocketorPhysics>(300), hits);
    EXPECT_EQ(runUntil([this] { return isHeroHurt(); }, 120), hits);
    EXPECT_TRUE(runUntil([this] { return findAll<RocketorPhysics>().empty(); }, 100));
    // A rocket that is spent on the hero earns him no score.
    EXPECT_TRUE(heard(events::kUpdateScore).empty());
  }
}

TEST_F(Stalkers, RocketCanBeStompedAndTheCannonStoodOn) {
  drawField();
  const Node* cannon = place(EnemyType::TurtleCannon, cell(14, 1, 1, 3));
  start();
  ASSERT_TRUE(runUntilThereIs<RocketorPhysics>());
  // From here on where() and the state checks follow the rocket instead of a placed enemy.
  _enemy = findAll<RocketorPhysics>().front()->getOwner();
  runSeconds(0.6f);
  // The rocket flies left, so the hero is put a little ahead of it and above.
  teleport(where() + Vec2{-30, 30});
  ASSERT_TRUE(runUntilIs(State::Die, 20));
  EXPECT_GT(physics()->getVelocity().y, 0);

  teleport(cannon->getPosition() + Vec2{0, 4 * kTile});
  runSeconds(4);
  // The cannon is three tiles high on a floor of one, so its top is at 4 tiles. He is dropped from
  // one tile above that and must come to rest there unhurt.
  EXPECT_NEAR(feet().y, 4 * kTile, 2);
  EXPECT_FALSE(isHeroHurt());
}

}  // namespace
