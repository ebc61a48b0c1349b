/*
 * Follows a bomb from the hit that lights it, through its Idle burning, to the Active blast and
 * its removal. Each case places the hero or another bomb and checks whom and what the blast
 * reaches.
 */
#include "WatchedEnemyTest.h"

namespace {

class Bomb : public WatchedEnemyTest {
 protected:
  void startWithLitBomb() {
    // Without speed it stays in column 10, so distances to it are known.
    watch(EnemyType::RunningBomb, 10, 1, {{"MoveSpeed", 0}});
    enemy()->notifyDeath = true;
    start();
    ASSERT_TRUE(enemy()->hit({1, HitType::PlayerBullet}));
  }

  // Probes a small square in the middle of the cell, clear of the neighbouring cells.
  bool isSolid(float column, float row) const {
    return physics()->findFixture(cell(column + 0.4f, row + 0.4f, 0.2f, 0.2f), PhysicsCategory::Ground);
  }
};

TEST_F(Bomb, IsHarmlessWhileItBurnsAndThenBreaksTheStoneRoundIt) {
  drawField();
  place(ObjectType::StoneGround, cell(11, 1, 3, 3));
  startWithLitBomb();
  teleport(where() - Vec2{10, 0});
  runSeconds(1);
  EXPECT_FALSE(enemy()->hit({1, HitType::PlayerBullet}));
  // Out of reach of the blast, so the hero must end unhurt.
  teleport({kTile, kTile});
  EXPECT_FALSE(runUntilIs(State::Active, 115));
  ASSERT_TRUE(runUntilIs(State::Active, 10));
  ASSERT_TRUE(runUntil([this] { return isGone(); }, 60));

  for (const float column : {11.0f, 12.0f, 13.0f}) {
    // The blast breaks the four stones in columns 11 and 12 of rows 1 and 2; column 13 and row 3
    // stay.
    for (const float row : {1.0f, 2.0f, 3.0f})
      EXPECT_EQ(isSolid(column, row), column == 13 || row == 3) << column << row;
  }
  EXPECT_FALSE(isHeroHurt());
  EXPECT_EQ(heard(events::kEnemyDie).size(), 1u);
}

TEST_F(Bomb, GoesOffInTheHandsOfAHeroWhoKeepsIt) {
  drawField();
  startWithLitBomb();
  become(PlayerForm::Big);
  pickUp();
  ASSERT_TRUE(runUntilIs(State::Active));
  EXPECT_TRUE(isHeroHurt());
  EXPECT_EQ(state()->getHandState(), HandState::Normal);
  EXPECT_TRUE(runUntil([this] { return isGone(); }));
}

TEST_F(Bomb, OneKilledJustBeforeItsTimeDoesNotGoOff) {
  drawField();
  startWithLitBomb();
  teleport(where() - Vec2{kTile, 0});
  // Just short of the fuse's end, so a blast still pending would hurt the hero one tile away.
  runSeconds(2.9f);
  enemy()->onHitByGround();
  ASSERT_TRUE(runUntil([this] { return isGone(); }));
  EXPECT_FALSE(isHeroHurt());
}

TEST_F(Bomb, ABlastLeavesAnotherLitBombToItsOwnFuse) {
  drawField();
  // With Ignite at 0 it goes off almost at once, right beside the other.
  const RefPtr<Node> first = place(EnemyType::RunningBomb, cell(11, 1), {{"MoveSpeed", 0}, {"Ignite", 0}});
  startWithLitBomb();
  first->getComponent<EnemyAI>()->hit({1, HitType::PlayerBullet});
  ASSERT_TRUE(runUntil([&] { return first->isRemoved(); }));
  EXPECT_TRUE(is(State::Idle));
  EXPECT_TRUE(runUntilIs(State::Active));
}

}  // namespace
