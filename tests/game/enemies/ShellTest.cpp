/*
 * Follows walkers that withdraw into a shell, and their winged relatives, through resting, waking,
 * being kicked, carried, thrown and stomped. A test draws a field, adds obstacles or a second
 * enemy, and then has watch choose the enemy that is(), where() and enemy() refer to before the
 * stage starts. startWithShell does the last steps for a shell at rest, so everything else must be
 * in place when it is called. The hero is often moved to column 1 after a stomp, to keep him out
 * of what follows.
 */
#include <algorithm>

#include "WatchedEnemyTest.h"
#include "game/enemies/walkers/EnemyAICarapoTrodder.h"

namespace {

class Shell : public WatchedEnemyTest {
 protected:
  static EnemyAICarapoTrodder* shellOf(Node* node) { return node->getComponent<EnemyAICarapoTrodder>(); }

  /// Starts the stage with a shell at rest, which wakes after that time.
  void startWithShell(float column, float seconds = -1) {
    watch(EnemyType::CarapoTrodder, column, 1);
    start();
    shellOf(_enemy)->setToShell(seconds);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(runUntilIs(State::Idle));
  }
};

TEST_F(Shell, EveryKindRestsAfterAStompAndThenWalksAgain) {
  for (const EnemyType type : {EnemyType::CarapoTrodder, EnemyType::Turtle, EnemyType::RattloBeetle}) {
    drawField();
    watch(type, 15, 1, {{"IdleTime", 2}});
    start();
    ASSERT_TRUE(stomp());
    teleport({kTile, kTile});
    ASSERT_TRUE(runUntilIs(State::Idle));
    const float restsAt = where().x;
    // The IdleTime of 2 is 120 ticks, so at 115 it must not have begun to stir. Active is the
    // waking stage, and Move follows it within the next 60.
    EXPECT_FALSE(runUntilIs(State::Active, 115));
    EXPECT_EQ(where().x, restsAt);
    EXPECT_TRUE(runUntilIs(State::Move, 60));
    runSeconds(1);
    EXPECT_LT(where().x, restsAt - 50);
  }
}

TEST_F(Shell, AKickSendsItThroughEnemiesIntoABrickAndBackAtTheHero) {
  drawField();
  const RefPtr<Node> victim = place(EnemyType::Mumpet, cell(12, 1));
  place(ObjectType::BrickGround, cell(16, 1));
  startWithShell(4);
  send(EventId::MoveRight);
  ASSERT_TRUE(runUntilIs(State::Attack));
  send(EventId::MoveStop);
  // The kick was made by walking, so the hero is stopped first and waits where he is for the shell
  // to return.
  run(2);
  EXPECT_NEAR(enemy()->getVelocity().x, 480, 1);

  ASSERT_TRUE(runUntil([this] { return enemy()->getVelocity().x < 0; }));
  EXPECT_TRUE(victim->isRemoved() || victim->getComponent<EnemyAI>()->isDead());
  EXPECT_TRUE(isPlaying("enemy/Coat_impact.mp3"));
  // A small box in the middle of the brick's cell finds no ground, so the impact has broken the
  // brick.
  EXPECT_EQ(enemy()->findFixture(cell(16.4f, 1.4f, 0.2f, 0.2f), PhysicsCategory::Ground), nullptr);
  EXPECT_FALSE(isHeroHurt());
  // The kick itself does no harm to the hero; the same shell coming back does.
  EXPECT_TRUE(runUntil([this] { return isHeroHurt(); }));
}

TEST_F(Shell, StompsStartAndStopItAndItSlidesUntilThen) {
  // The hero's side is walled off at column 2, so the shell runs between there and column 21
  // without reaching him.
  draw({".@#..................#", "######################"});
  startWithShell(8);
  ASSERT_TRUE(stomp());
  teleport({kTile, kTile});
  EXPECT_FALSE(runUntil([this] { return !is(State::Attack); }, 600));
  // Waits for the shell to be well away from both walls, so that the stomp comes down in the open.
  ASSERT_TRUE(runUntil([this] { return std::abs(where().x - 10 * kTile) < 10; }));
  ASSERT_TRUE(stomp());
  teleport({kTile, kTile});
  EXPECT_FALSE(runUntil([this] { return !is(State::Idle); }, 600));
  EXPECT_FALSE(isHeroHurt());
}

TEST_F(Shell, TwoThatSlideIntoEachOtherBothDie) {
  drawField();
  const RefPtr<Node> other = place(EnemyType::RattloBeetle, cell(16, 1));
  startWithShell(8);
  shellOf(_enemy)->onThrown({1, 0});
  // The beetle is thrown straight from its walk, without having been made a shell first.
  shellOf(other)->onThrown({-1, 0});
  EXPECT_TRUE(runUntil([&] { return isGone() && other->isRemoved(); }, 120));
  // One score for each of the two.
  EXPECT_EQ(heard(events::kUpdateScore).size(), 2u);
}

TEST_F(Shell, DoesNotWakeWhileCarriedAndSlidesWhenThrown) {
  drawField();
  // The shell would wake after one second, but it is carried for two and a half and must still be
  // Idle.
  startWithShell(5, 1);
  pickUp();
  send(EventId::MoveRight);
  runSeconds(2);
  send(EventId::MoveStop);
  runSeconds(0.5f);
  EXPECT_TRUE(is(State::Idle));
  EXPECT_NEAR(where().x, feet().x, kTile);
  send(EventId::Action);
  runSeconds(0.5f);
  EXPECT_TRUE(is(State::Attack));
  EXPECT_GT(where().x, feet().x + 4 * kTile);
  EXPECT_FALSE(isHeroHurt());
}

TEST_F(Shell, OneThrownAtAWallFromCloseByComesOutOnTheNearSide) {
  draw({".........#....", ".@.......#....", "##############"});
  startWithShell(5);
  pickUp();
  send(EventId::MoveRight);
  // Two seconds of walking bring the hero up to the wall at column 9 with the shell held out in
  // front of him. After the throw it must be left of column 8, neither inside the wall nor beyond
  // it.
  runSeconds(2);
  send(EventId::Action);
  runSeconds(0.6f);
  EXPECT_LT(where().x, 8 * kTile);
  EXPECT_FALSE(isHeroHurt());
}

TEST_F(Shell, ATurtleKeepsToItsLedge) {
  draw({".@......", "###..###"});
  watch(EnemyType::Turtle, 6, 1);
  start();
  std::vector<float> path;
  // The comma stores a position in each tick and then lets isGone end the run early if the turtle
  // falls. The ledge spans 5 to 8 tiles, so the turning points lie 0.3 of a tile inside its edges.
  runUntil([&] { return path.push_back(where().x), isGone(); });
  ASSERT_FALSE(isGone());
  EXPECT_NEAR(std::ranges::min(path), 5.3f * kTile, 8);
  EXPECT_NEAR(std::ranges::max(path), 7.7f * kTile, 8);
}

TEST_F(Shell, AWingtrodderHopsTurnsAtAWallAndWalksOnceStomped) {
  draw({"..#", "..#", "..#", ".@#", "########################"});
  watch(EnemyType::CarapoWingtrodder, 8, 1);
  start();
  float highest = 0;
  // Keeps the highest point of the hops until the wall turns it to the right. The floor is one
  // tile high, which is subtracted to leave a hop of about 2.4 tiles.
  ASSERT_TRUE(runUntil([&] { return highest = std::max(highest, where().y), enemy()->getVelocity().x > 0; }));
  EXPECT_NEAR(highest / kTile - 1, 2.4f, 0.2f);

  ASSERT_TRUE(
      runUntil([this] { return where().x > 6 * kTile && where().y > 3 * kTile && enemy()->getVelocity().y < 0; }));
  ASSERT_TRUE(stomp());
  teleport({kTile, kTile});
  const float droppedAt = where().x;
  ASSERT_TRUE(runUntilIs(State::Move));
  EXPECT_NEAR(where().x, droppedAt, 2);
  EXPECT_FALSE(runUntil([this] { return where().y > kTile + 1; }, 120));
}

TEST_F(Shell, AFlyTurtlePatrolsLevelBetweenItsBoundOrAWall) {
  drawField();
  place(ObjectType::Ground, cell(13, 5));
  watch(EnemyType::FlyTurtle, 10, 5, {{"Left", -200}, {"Right", 200}});
  start();
  const Vec2 home = cell(10.5f, 5).origin();
  for (const bool right : {true, false}) {
    ASSERT_TRUE(runUntil([&] { return enemy()->getFaceDirection() == right; }));
    // It faces right after turning at the left bound, 200 from home. On the other side the block
    // at column 13 turns it half a tile earlier, at 12.5.
    EXPECT_NEAR(where().x, right ? home.x - 200 : 12.5f * kTile, 3);
    EXPECT_NEAR(where().y, home.y, 0.1f);
  }
}

TEST_F(Shell, AFlyTurtleLandsWalkingAfterOneStompAndAsAShellAfterTwo) {
  for (const int stomps : {1, 2}) {
    drawField();
    // Row 9 is high enough for two stomps, ten ticks apart, before it lands.
    watch(EnemyType::FlyTurtle, 10, 9, {{"Left", -200}});
    start();
    for (int count = 0; count < stomps; ++count) {
      ASSERT_TRUE(stomp());
      run(10);
    }
    teleport({kTile, kTile});
    runSeconds(1.5f);
    EXPECT_TRUE(is(stomps == 1 ? State::Move : State::Idle)) << stomps;
    EXPECT_NEAR(where().y, kTile, 1);
  }
}

}  // namespace
