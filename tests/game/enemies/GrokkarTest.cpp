/*
 * Checks the boss Grokkar in small drawn stages: what wears him down, what he throws, and how the
 * thrown things fly, land and treat the hero. Apart from the test that loads ready-made stages,
 * each one goes through meet, which draws the level, places him with his timers switched off
 * unless the test sets them, and starts the stage. Then await and all pick thrown things out by
 * type, and stomp brings the hero down on him. _node holds the boss of the latest meet, so a loop
 * that calls meet again is watching a new one.
 */
#include <set>

#include "game/enemies/boss/EnemyAIGrokkar.h"
#include "game/enemies/boss/GrokkarBulletIce.h"
#include "game/enemies/walkers/EnemyAICarapoTrodder.h"
#include "game/objects/ObjectType.h"
#include "support/StageTest.h"

namespace {

using enum EnemyType;

constexpr int kSecond = 60;  // ticks
// A timer given this value does not run out within a test, where the longest single wait is 20
// seconds.
constexpr float kNever = 1000;

class Boss : public StageTest {
 protected:
  /// He stands still on a level floor, nine tiles to the right of the hero, and does only what `properties` ask for.
  void meet(ValueMap properties, PlayerForm form = PlayerForm::Big) {
    draw({"...@..........................", "##############################"});
    // insert leaves a key that is already present alone, so these are defaults and the caller's
    // values win: with an AttackTime of 1 passed in, the kNever on the next line is dropped.
    properties.insert({{"weapon", 1}, {"hp", 5}, {"stunTime", 1}});
    properties.insert({{"AttackTime", kNever}, {"ShootTime", kNever}, {"JumpTime", kNever}});
    _node = place(Grokkar, cell(12, 1), std::move(properties));
    boss()->notifyDeath = true;
    start(form);
  }

  /// The first of a kind that he throws, in its first tick of flight.
  RefPtr<EnemyAI> await(EnemyType type) {
    // Gives null when nothing of the kind appears within 600 ticks, so callers have to check the
    // result. The RefPtr keeps the component alive after its node has left the stage, and a test
    // can still ask it whether it is attached.
    return runUntil([&] { return !all(type).empty(); }, 10 * kSecond) ? all(type).front() : nullptr;
  }

  // Builds a new list on each call. The raw pointers in it are meant for the current tick; a test
  // that follows an enemy for longer holds a RefPtr to it or to its node.
  std::vector<EnemyAI*> all(EnemyType type) const {
    std::vector<EnemyAI*> found = findAll<EnemyAI>();
    std::erase_if(found, [&](const EnemyAI* enemy) { return enemy->getType() != type; });
    return found;
  }

  /// Drops the hero on his head, and takes him out of reach once he has bounced or been hurt.
  void stomp() {
    teleport(_node->getPosition() + Vec2{0, 3 * kTile});
    // Stops at whichever comes first and does not report which, so the caller has to read the
    // hero's form and the boss's hit points.
    runUntil([&] { return physics()->getVelocity().y > 0 || state()->isInvulnerable(); }, kSecond);
    teleport({3 * kTile, kTile});
  }

  EnemyAIGrokkar* boss() const { return _node->getComponent<EnemyAIGrokkar>(); }
  static State stateOf(const EnemyAI* enemy) { return enemy->sibling<EnemyState>()->getState(); }

  RefPtr<Node> _node;
};

TEST_F(Boss, AStompStunsHimAndMakesHimUnsafeForAWhile) {
  meet({{"MoveSpeed", 30}, {"Right", 500}});
  stomp();
  EXPECT_EQ(boss()->getHitPoints(), 3);
  EXPECT_EQ(stateOf(boss()), State::Hurt);
  EXPECT_EQ(state()->getForm(), PlayerForm::Big);

  // This one lands while the first stun of one second still lasts: it takes no points, and the
  // hero shrinks instead.
  stomp();
  EXPECT_EQ(boss()->getHitPoints(), 3);
  EXPECT_EQ(state()->getForm(), PlayerForm::Small);

  // A stomp takes two points, so the count goes from 3 to 1 and then to 0, not below. The hero is
  // Small by now and one more injury would kill him, so each round first waits until both the
  // boss's invincibility and the hero's own invulnerability are over.
  for (const int left : {1, 0}) {
    ASSERT_TRUE(runUntil([&] { return !boss()->isInvincible() && !state()->isInvulnerable(); }, 5 * kSecond));
    // He walks to the right while the hero is on his left, and Back is the state for moving away
    // from the hero.
    EXPECT_EQ(stateOf(boss()), State::Back);
    stomp();
    EXPECT_EQ(boss()->getHitPoints(), left);
  }
  EXPECT_TRUE(runUntil([&] { return _node->isRemoved(); }, 3 * kSecond));
  // A single event for the whole fight shows that the stomps before the last did not announce a
  // death.
  ASSERT_EQ(heard(events::kEnemyDie).size(), 1u);
  EXPECT_EQ(heard(events::kEnemyDie)[0]["type"].asInt(), static_cast<int>(Grokkar));
}

TEST_F(Boss, OnlySeedsAndShellsWearHimDownAndThornsDoNotStopThem) {
  meet({}, PlayerForm::Flower);
  stomp();
  // Each hit is worth 100 against the 3 points left, so one that counted would show up in the
  // check for 2 below.
  for (const HitType harmless : {HitType::Explosion, HitType::Spike, HitType::Contact}) boss()->hit({100, harmless});
  run(5);
  send(EventId::Action);
  ASSERT_TRUE(runUntil([&] { return boss()->getHitPoints() != 3; }, 2 * kSecond));
  // Read in the very tick the points change: he is invincible, and yet the seed has taken one.
  EXPECT_TRUE(boss()->isInvincible());
  EXPECT_EQ(boss()->getHitPoints(), 2);

  const RefPtr<Node> shell = place(CarapoTrodder, cell(8, 1));
  run(3);
  // The shell is thrown to the right from column 8 towards the boss at column 12. It is used up by
  // the hit and costs him one more point, 2 to 1.
  shell->getComponent<HoldableEnemy>()->onThrown({1, 0});
  ASSERT_TRUE(runUntil([&] { return shell->isRemoved(); }, 3 * kSecond));
  EXPECT_EQ(boss()->getHitPoints(), 1);
}

TEST_F(Boss, AStompCutsShortEitherAttackAndHeCarriesOnAfterwards) {
  for (const auto& [timer, projectile] : {std::pair{"AttackTime", GrokkarStone}, {"ShootTime", GrokkarFireball}}) {
    meet({{timer, 1}, {"bulletSpeed", 300}, {"FireballSpeed", 300}});
    // One second brings the timer of 1 to its end, so the stomp falls into the attack that has
    // just begun. If the attack went on regardless, its projectile would be on the stage a second
    // later.
    run(kSecond);
    stomp();
    run(kSecond);
    EXPECT_TRUE(all(projectile).empty()) << timer;
    ASSERT_TRUE(await(projectile)) << timer;
    // Being hit by the later projectile proves that the resumed attack is a complete one and still
    // reaches the hero.
    EXPECT_TRUE(runUntil([&] { return state()->getForm() == PlayerForm::Small; }, 3 * kSecond)) << timer;
  }
}

TEST_F(Boss, EveryOutfitThrowsItsOwnWeaponAndBreathesFire) {
  // The position in this table plus one is both the weapon number and the number in the stage's
  // name: the fourth row belongs to boss-4. The order therefore matters. Weapons with two entries
  // throw something that brings forth a second kind.
  const std::set<EnemyType> arsenals[] = {{GrokkarStone},
                                          {GrokkarShell},
                                          {GrokkarPen},
                                          {GrokkarBag, GrokkarPaper},
                                          {GrokkarCup, GrokkarIce},
                                          {GrokkarPiano, GrokkarPianoPiece},
                                          {GrokkarBall},
                                          {GrokkarSpikeBall, GrokkarSpike},
                                          {GrokkarSnake},
                                          {GrokkarDisk}};
  int weapon = 0;
  // Taken by value, because the boss and his fireball, common to all the weapons, are inserted
  // into it further down.
  for (std::set<EnemyType> expected : arsenals) {
    load(format("boss-%d", ++weapon));
    start();
    // The hero has to last 20 seconds in front of everything that is thrown.
    state()->setInvincible(true, 0, false);
    std::set<EnemyType> shown;
    for (int tick = 0; tick < 20 * kSecond; ++tick) {
      run();
      for (const EnemyAI* enemy : findAll<EnemyAI>()) {
        // Looking in every tick also catches things that exist briefly. A kind counts once it has
        // an animation on track 0, so one that flies without being animated is missing from the
        // set and fails the comparison.
        if (enemy->sibling<SpineComponent>()->getTrackInfo(0)) shown.insert(enemy->getType());
      }
    }
    expected.insert({Grokkar, GrokkarFireball});
    EXPECT_EQ(shown, expected) << "weapon " << weapon;
  }
}

TEST_F(Boss, QuillsFanOutRoundTheLineToTheHero) {
  meet({{"weapon", 3}, {"AttackTime", 1}, {"bulletSpeed", 100}, {"attackAngle", 60}});
  ASSERT_TRUE(await(GrokkarPen));
  // The line of aim starts where the quills leave, 110 to the left of the boss's position and 150
  // above it, and ends at the hero's middle, not at his feet.
  const Vec2 aim = feet() + Vec2{0, hero()->getContentSize().height / 2} - (_node->getPosition() + Vec2{-110, 150});
  ASSERT_EQ(all(GrokkarPen).size(), 4u);
  float expected = -30;
  for (const EnemyAI* quill : all(GrokkarPen)) {
    const Vec2 velocity = quill->getVelocity();
    // atan2 of cross and dot gives the signed angle from the line of aim to the velocity. Four
    // quills across an attackAngle of 60 leave three gaps of 20 degrees, so they must come in the
    // order -30, -10, 10, 30.
    EXPECT_NEAR(engine::toDegrees(std::atan2(aim.cross(velocity), aim.dot(velocity))), expected, 1.5f);
    // Node rotation counts the opposite way round from the angle of a vector, hence the minus
    // sign.
    EXPECT_NEAR(quill->getOwner()->getRotation(), -engine::toDegrees(velocity.angle()), 0.1f);
    expected += 20;
  }
}

TEST_F(Boss, StalactitesGrowOnlyUnderTheCeilingAndFallOneByOne) {
  struct Case {
    int count;
    float ceilingTiles;
    size_t grown;
  };
  // The ceiling is centred on 8.5, the middle of the cup's cell, so 7 tiles reach from column 5 to
  // column 12. Five icicles need more width than that; two of them would have nothing to hang
  // from, which leaves 3. With a count of 0 the cup still has to break.
  for (const auto [count, ceilingTiles, grown] : {Case{5, 14, 5}, {5, 7, 3}, {1, 14, 1}, {0, 14, 0}}) {
    meet({{"weapon", 0}});
    place(ObjectType::Ground, cell(8.5f - ceilingTiles / 2, 6, ceilingTiles));
    const RefPtr<Node> cup = place(GrokkarCup, cell(8, 4), {{"ice_count", count}});
    run(2);
    cup->getComponent<EnemyAI>()->setVelocity({0, 400});
    state()->setInvincible(true, 0, false);
    ASSERT_TRUE(runUntil([&] { return cup->isRemoved(); }, 2 * kSecond));
    ASSERT_EQ(all(GrokkarIce).size(), grown) << count << " under " << ceilingTiles;
    // Each wait ends in the first tick with fewer icicles, and the count must then be exactly one
    // lower. Two that vanished together would fail here.
    for (size_t left = grown; left > 0; --left) {
      ASSERT_TRUE(runUntil([&] { return all(GrokkarIce).size() < left; }, 2 * kSecond));
      EXPECT_EQ(all(GrokkarIce).size(), left - 1);
    }
  }
}

TEST_F(Boss, AnIcicleGivenAHeadingStillHangsUntilItsTurn) {
  meet({{"weapon", 0}});
  const RefPtr<Node> node = place(GrokkarIce, cell(8, 5), {{"IdleTime", 0.5f}});
  auto* icicle = node->getComponent<GrokkarBulletIce>();
  icicle->setIndex(2);
  icicle->setMove({300, -300});
  run(2);
  const Vec2 hanging = node->getPosition();
  // By the end of this run 57 ticks have passed, and the fall must follow within 30 more. Two
  // waits of 0.5 seconds, for index 2, make 60 ticks and fit that window; a single wait of 30
  // would already show as movement.
  run(55);
  EXPECT_LT(node->getPosition().distance(hanging), 0.01f);
  EXPECT_TRUE(runUntil([&] { return node->getPosition().y < hanging.y - kTile; }, kSecond / 2));
  // The sideways 300 given to setMove has no effect on the drop, which is straight down.
  EXPECT_NEAR(node->getPosition().x, hanging.x, 0.01f);
}

TEST_F(Boss, AnOrbReboundsAtFullSpeedUntilItIsSpent) {
  meet({{"weapon", 0}});
  place(ObjectType::Ground, cell(6, 4, 5));
  const RefPtr<Node> node = place(GrokkarBall, cell(8, 2), {{"live", 3}});
  run(2);
  auto* orb = node->getComponent<EnemyAI>();
  orb->setVelocity({0, -300});
  // With live at 3 the orb meets the floor, the slab on row 4 and the floor again. The first two
  // contacts reverse it at the full 300, and the third removes it.
  for (const float speed : {300.0f, -300.0f}) {
    ASSERT_TRUE(runUntil([&] { return std::abs(orb->getVelocity().y - speed) < 1; }, kSecond));
    EXPECT_FALSE(orb->isDead());
  }
  EXPECT_TRUE(runUntil([&] { return node->isRemoved(); }, kSecond));
}

TEST_F(Boss, WhatLandsCarriesOnInItsOwnWay) {
  struct Case {
    int weapon;
    EnemyType type;
    State landed;
    float speed;
    bool bouncesStomp;
    bool bouncesSpin;
  };
  const Case cases[] = {{2, GrokkarShell, State::Attack, -300, true, true},
                        {8, GrokkarSpikeBall, State::Active, 0, false, true},
                        {9, GrokkarSnake, State::Move, -110, false, false},
                        {10, GrokkarDisk, State::Move, -60, false, false}};
  for (const Case& each : cases) {
    for (const bool spins : {false, true}) {
      SCOPED_TRACE(format("weapon %d%s", each.weapon, spins ? ", spinning" : ""));
      meet({{"weapon", each.weapon},
            {"AttackTime", 3},
            {"bulletSpeed", 60},
            {"bulletVelocity", ValueMap{{"x", 60}, {"y", 0}}}});
      const RefPtr<EnemyAI> thrown = await(each.type);
      ASSERT_TRUE(thrown);
      run(kSecond * 2 / 3);
      EXPECT_EQ(stateOf(thrown.get()), each.landed);
      EXPECT_NEAR(thrown->getVelocity().x, each.speed, 1);

      if (spins) send(EventId::Spin);
      run(3);
      // The hero is put ahead of the thing by a tenth of a second of its travel, so that it slides
      // under him as he falls: 30 to the left for the shell at -300, straight above for the spike
      // ball at 0.
      teleport({thrown->getPosition().x + each.speed / 10, 2 * kTile});
      ASSERT_TRUE(runUntil([&] { return physics()->getVelocity().y > 100 || state()->isInvulnerable(); }, kSecond));
      // The wait ended with a bounce or an injury, so no invulnerability means that he bounced.
      EXPECT_EQ(!state()->isInvulnerable(), spins ? each.bouncesSpin : each.bouncesStomp);
    }
  }
}

TEST_F(Boss, ASettledUrchinHurtsAtEveryTouchAndBearsNobody) {
  for (const bool fromAbove : {false, true}) {
    SCOPED_TRACE(fromAbove ? "dropped on it" : "walked into it");
    meet({{"weapon", 0}});
    const RefPtr<Node> node = place(GrokkarSpikeBall, cell(7, 2), {{"attackTime", kNever}});
    ASSERT_TRUE(runUntil([&] { return stateOf(node->getComponent<EnemyAI>()) == State::Active; }, kSecond));
    const Vec2 settled = node->getPosition();
    if (fromAbove) teleport(settled + Vec2{0, 2 * kTile});
    // The first pass ends with the hero walking right, so the second cancels that heading and lets
    // him drop straight down.
    send(fromAbove ? EventId::MoveStop : EventId::MoveRight);
    ASSERT_TRUE(runUntil([&] { return state()->isInvulnerable(); }, 2 * kSecond));
    EXPECT_EQ(state()->getForm(), PlayerForm::Small);
    run(kSecond);
    EXPECT_LT(node->getPosition().distance(settled), 1);
    // He passes through the urchin in both cases: he ends up on the floor after a drop, or more
    // than a tile beyond it after a walk.
    EXPECT_TRUE(fromAbove ? feet().y < kTile + 1 : feet().x > settled.x + kTile);

    ASSERT_TRUE(runUntil([&] { return !state()->isInvulnerable(); }, 5 * kSecond));
    teleport(settled - Vec2{kTile, 0});
    send(EventId::MoveRight);
    // The first touch left him Small, so an urchin that still hurts kills him now.
    EXPECT_TRUE(runUntil([&] { return state()->isDead(); }, kSecond)) << "a second touch";
  }
}

TEST_F(Boss, ADiskBreaksOnAWall) {
  meet({{"weapon", 10}, {"AttackTime", 2}, {"bulletVelocity", ValueMap{{"x", 200}, {"y", 0}}}});
  // The block stands between the hero at column 3 and the boss at column 12, in the path of the
  // disk.
  place(ObjectType::Ground, cell(5, 1));
  const RefPtr<EnemyAI> disk = await(GrokkarDisk);
  ASSERT_TRUE(disk);
  EXPECT_TRUE(runUntil([&] { return !disk->isAttached(); }, 2 * kSecond));
  EXPECT_EQ(state()->getForm(), PlayerForm::Big);
}

TEST_F(Boss, HeJumpsOntoALedgeAndDownThroughIt) {
  meet({{"JumpTime", 1}});
  place(ObjectType::Ground, cell(10, 4, 5));
  for (const float row : {5.0f, 1.0f}) {
    // Being on the ground is part of the condition because he also passes these heights in
    // mid-jump. The slab fills row 4, so standing on it puts him at row 5.
    const auto standsThere = [&] { return boss()->isOnGround() && std::abs(_node->getPosition().y - row * kTile) < 2; };
    EXPECT_TRUE(runUntil(standsThere, 3 * kSecond)) << "row " << row;
  }
}

TEST_F(Boss, UnarmedHeShakesHisFistAndStillBreathesFire) {
  meet({{"weapon", 0}, {"AttackTime", 1}, {"ShootTime", 1.5f}, {"FireballSpeed", 300}});
  ASSERT_TRUE(runUntil([&] { return isPlaying("BOSS/Grokkar_atk.mp3"); }, 2 * kSecond));
  const skeleton::TrackEntry* hand = boss()->sibling<SpineComponent>()->getTrackInfo(SpineComponent::kHandTrack);
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->getName().ends_with("_hand_attack"));
  EXPECT_TRUE(await(GrokkarFireball));
  // The two are the boss and his fireball.
  EXPECT_EQ(findAll<EnemyAI>().size(), 2u) << "he threw nothing";
}

TEST_F(Boss, WithoutASkeletonHeIsHarmlessToTheGame) {
  // The table of outfits ends at 10, so 11 has none. Both timers are due at once, which makes him
  // try each attack in this condition.
  meet({{"weapon", 11}, {"AttackTime", 0}, {"ShootTime", 0}});
  run(kSecond);
  boss()->onHitByGround();
  // No tick runs between the hit and this check: without a skeleton he goes at once, not after a
  // dying animation.
  EXPECT_TRUE(_node->isRemoved());
}

}  // namespace
