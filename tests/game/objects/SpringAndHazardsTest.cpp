/*
 * Tests the spring that throws up whoever lands on it, and two hazards, the spike ball and the
 * fire bar. The spring leaves its idle phase when it is pressed and is later released, so `land`
 * waits for the press and the tests time their orders from there. Heights are measured in tiles
 * above the plate of a spring standing on the floor. Some tests have no final expectation: they
 * pass if the stage keeps running after the hero or the spring was removed.
 */
#include "game/enemies/EnemyType.h"
#include "game/objects/ObjectType.h"
#include "game/objects/grounds/SpringAnimation.h"
#include "support/StageTest.h"

namespace {
class SpringTest : public StageTest {
 protected:
  // The top middle of the spring, which stands in column 4, row 1.
  static constexpr Vec2 kPlate{4.5f * kTile, 2 * kTile};

  void build(ValueMap properties = {}) {
    draw({"..@.........", "############"});
    _spring = place(ObjectType::Spring, cell(4, 1), std::move(properties));
    start();
  }

  void land() {
    teleport(kPlate + Vec2{0, 30});
    // A failed ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(runUntil([this] { return phase() != SpringAnimation::Phase::Idle; }));
  }

  SpringAnimation::Phase phase() const { return _spring->getComponent<SpringAnimation>()->getState(); }

  int countPresses(float seconds) {
    int presses = 0;
    // Counts changes from idle to pressed. If the spring is already pressed on entry, that press
    // is not counted; only a new one after a return to idle is.
    for (bool idle = phase() == SpringAnimation::Phase::Idle; seconds > 0; seconds -= 1 / 60.0f) {
      run();
      const bool wasIdle = std::exchange(idle, phase() == SpringAnimation::Phase::Idle);
      presses += wasIdle && !idle;
    }
    return presses;
  }

  /// In tiles above the plate.
  static float findPeak(const Node* rider) {
    float peak = 0;
    // Looks for the highest point in 80 ticks, so it must be called before the rider is at the
    // top.
    for (int tick = 0; tick < 80; ++tick, run()) peak = std::max(peak, rider->getPosition().y);
    return (peak - kPlate.y) / kTile;
  }

  Node* _spring = nullptr;
};

TEST_F(SpringTest, LaunchesWhoeverLandsOnIt) {
  build();
  land();
  EXPECT_TRUE(runUntil([] { return isPlaying(SpringAnimation::kSound); }, 20));
  EXPECT_NEAR(findPeak(hero()), 6, 0.3f);

  build();
  // Without speed it stays over the plate and drops the last fifth of a tile onto it.
  const Node* enemy = place(EnemyType::Mumpet, cell(4, 2.2f), {{"MoveSpeed", 0}});
  EXPECT_NEAR(findPeak(enemy), 6, 0.3f);
}

TEST_F(SpringTest, AJumpAtAnyMomentOfThePressGoesHigher) {
  for (int delay = 0; delay < 20; ++delay) {
    SCOPED_TRACE(delay);
    build();
    land();
    run(delay);
    const bool inTime = physics()->isOnGround();
    // For at least the first 14 ticks he must still be on the plate; after that he may already be
    // in the air.
    EXPECT_TRUE(inTime || delay > 14);
    send(EventId::Jump);
    // A jump ordered too late adds nothing to the usual 6 tiles. The tolerance of 0.9 still keeps
    // 6 and 8 apart.
    EXPECT_NEAR(findPeak(hero()), inTime ? 8 : 6, 0.9f);
  }
}

TEST_F(SpringTest, PressesOnceForEachLandingAndBearsWhoeverStaysOn) {
  // With no release speed he stays on the plate, and his mere weight must not press it again.
  build({{"releaseSpeed", 0}});
  land();
  EXPECT_EQ(countPresses(2), 0) << "the hero was not launched";
  EXPECT_NEAR(feet().y, kPlate.y, 1);
  send(EventId::Jump);
  EXPECT_EQ(countPresses(2), 1) << "he jumped and came down again";

  build();
  land();
  ASSERT_TRUE(runUntil([this] { return phase() == SpringAnimation::Phase::Released; }));
  // The hero makes room during the release, and the enemy arrives before the spring is ready
  // again, so it is simply borne.
  teleport({kTile, kTile});
  const Node* enemy = place(EnemyType::Mumpet, cell(4, 2.2f), {{"MoveSpeed", 0}});
  EXPECT_EQ(countPresses(2), 0) << "it came down after the launch";
  EXPECT_NEAR(enemy->getPosition().y, kPlate.y, 1);
}

TEST_F(SpringTest, IsCarriedPutDownAndUsedThere) {
  build();
  send(EventId::MoveRight);
  runSeconds(1);
  EXPECT_EQ(phase(), SpringAnimation::Phase::Idle) << "a touch on its side";
  // The first call picks the spring up, and the same call further down puts it back on the floor.
  physics()->holdItem();
  runSeconds(0.8f);
  send(EventId::MoveStop);
  runSeconds(0.5f);
  physics()->holdItem();
  runSeconds(1);
  const Vec2 place = _spring->getPosition();
  EXPECT_GT(place.x, 6 * kTile);
  EXPECT_NEAR(place.y, kTile, 1);
  // It must be put down in front of him, not within his body.
  EXPECT_GT(place.x - feet().x, 38);
  teleport(place + Vec2{0, 70});
  EXPECT_NEAR(findPeak(hero()), 6, 0.3f);
}

TEST_F(SpringTest, ForgetsARiderWhoLeftByItsSide) {
  // He is shifted to the edge of the plate or just past it, or not at all, and then walks off to
  // the left.
  for (const float x : {-34.0f, -30.0f, 0.0f}) {
    build();
    land();
    teleport(feet() + Vec2{x, 0});
    send(EventId::MoveLeft);
    run(8);
    hero()->removeFromParent();
    // A new rider makes the spring work again after the first one's node is gone.
    place(EnemyType::Mumpet, cell(4, 3), {{"MoveSpeed", 0}});
    runSeconds(2);
  }
}

TEST_F(SpringTest, OutlivesAHeroWhoDiesCarryingIt) {
  build();
  teleport({kPlate.x - 45, kTile + 1});
  run(5);
  physics()->holdItem();
  ASSERT_EQ(state()->getHandState(), HandState::Grab);
  run(5);
  state()->playerDie();
  runSeconds(2);
  hero()->removeFromParent();
  runSeconds(1);
  // Hero first, then spring: what one still knows of the other must not be used after either is
  // removed.
  _spring->removeFromParent();
  run();
}

using HazardsTest = StageTest;

TEST_F(HazardsTest, ASpikeBallHurtsUnlessSpunOnFromAbove) {
  const struct {
    const char* name;
    Vec2 from;  // tiles
    bool spinning;
    PlayerForm after;
  } cases[] = {{"fall", {5.5f, 5}, false, PlayerForm::Small},
               {"spin", {5.5f, 5}, true, PlayerForm::Big},
               {"spin past its side", {4.8f, 5}, true, PlayerForm::Small}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    draw({"@.........", "##########"});
    place(ObjectType::Spike, cell(5, 3));
    start(PlayerForm::Big);
    send(test.spinning ? EventId::Spin : EventId::Jump);
    // He must already be jumping or spinning when he is moved above the ball.
    run(5);
    teleport(test.from * kTile);
    runSeconds(0.7f);
    EXPECT_EQ(state()->getForm(), test.after);
    EXPECT_TRUE(test.after == PlayerForm::Small || feet().y > 4 * kTile);
  }
}

TEST_F(HazardsTest, AFireBarHurtsWhereAndWhenItSweeps) {
  const struct {
    float rotateSpeed;
    float radius;    // tiles
    float hitAfter;  // s; 0 for never
  } cases[] = {{-90, 3, 0.8f}, {90, 3, 2.8f}, {90, 1.5f, 0}, {0, 3, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    draw({"....@.....", "##########"});
    const Rect area = Rect::around(cell(4, 3).center(), Size{kTile, kTile} * 2 * test.radius);
    place(ObjectType::FireCircle, area, {{"rotateSpeed", test.rotateSpeed}});
    start();
    float seconds = 0;
    // The condition is asked once per tick and adds the time itself. 300 ticks are 5 s, longer
    // than the 4 s of a full turn, so a miss means that the bar went all the way round.
    const bool hit = runUntil([&] { return seconds += 1 / 60.0f, state()->getState() == State::Die; }, 300);
    EXPECT_NEAR(hit ? seconds : 0, test.hitAfter, 0.15f);
  }
}
}  // namespace
