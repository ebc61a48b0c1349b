/*
 * Measures how the hero runs, jumps, clings to walls, crouches and climbs, one physics tick at a
 * time, against fixed speeds and reaches. The tests draw a stage from text rows, send input events
 * and then compare feet position, velocity and state after a set number of ticks. An input stays
 * in force until its stop event, so the order of send() and run() is part of each scenario.
 * Starting a stage again gives the next case a fresh hero and fresh event counts.
 */
#include <algorithm>

#include "engine/scene/Time.h"
#include "game/objects/ObjectType.h"
#include "support/StageTest.h"

namespace {
using enum EventId;

class MovementTest : public StageTest {
 protected:
  // The hero's column 2 puts its feet at x 2.5 tiles, the origin that the distance count in the
  // first test subtracts.
  void startOnFloor(PlayerForm form = PlayerForm::Small) {
    draw({"..@", std::string(40, '#')});
    start(form);
  }

  void getUpToSpeed(EventId direction, bool running) {
    if (running) send(RunStart);
    send(direction);
    // Longer than the 17 ticks after which the first test expects top speed, so callers can rely
    // on having reached it.
    run(20);
  }

  /// The rise and the distance, in tiles, until the hero is back down at the level it left.
  Vec2 measureFlight() {
    // The level is taken at the call, so call this right after the take-off is sent and before any
    // tick runs. It may lie in mid-air, as after a wall jump.
    const Vec2 from = feet();
    float top = from.y;
    // Two ticks run unconditionally, because at first the feet may still be within 1 unit of the
    // start and would look landed. The limit of 200 ends the loop for a hero that never comes
    // down.
    for (int tick = 0; tick < 2 || (feet().y > from.y + 1 && tick < 200); ++tick) {
      run();
      top = std::max(top, feet().y);
    }
    return Vec2{std::abs(feet().x - from.x), top - from.y} / kTile;
  }
};

TEST_F(MovementTest, ReachesTopSpeedInAQuarterSecondAndStopsWithinATile) {
  for (const auto& [running, topSpeed] : {std::pair{false, 236.0f}, {true, 378.0f}}) {
    startOnFloor();
    if (running) send(RunStart);
    send(MoveRight);
    // Below top speed after 12 ticks and at it after 17, which brackets the acceleration from both
    // sides.
    run(12);
    EXPECT_LT(physics()->getVelocity().x, topSpeed);
    run(5);
    EXPECT_NEAR(physics()->getVelocity().x, topSpeed, 0.01f);
    EXPECT_EQ(state()->getState(), State::Move);

    const float released = feet().x;
    send(MoveStop);
    run(20);
    EXPECT_EQ(state()->getState(), State::Idle);
    EXPECT_LT(feet().x - released, kTile);
    // One task event is due per whole tile walked: feet at 5.9 tiles are 3.4 from the start, which
    // makes 3 events.
    EXPECT_EQ(heard(events::kUpdateDailyTask).size(), static_cast<std::size_t>(feet().x / kTile - 2.5f));
  }
}

// The table in docs/making-stages.md. Every stage is built on it.
TEST_F(MovementTest, EveryJumpHasItsDocumentedReach) {
  enum class Gait { Stand, Walk, Run };
  const std::function<void()> jump = [] { send(Jump); };
  const std::function<void()> spin = [] { send(Spin); };
  // Starts the bounce without an enemy, so no collision disturbs the measured arc.
  const std::function<void()> bounce = [this] { physics()->jumpOnEnemy(); };
  const struct {
    const char* name;
    std::function<void()> takeOff;
    Gait gait;
    Vec2 reach;
  } cases[] = {
      {"standing jump", jump, Gait::Stand, {3.9f, 3.5f}},     {"walking jump", jump, Gait::Walk, {4.4f, 3.5f}},
      {"running jump", jump, Gait::Run, {7.0f, 3.5f}},        {"standing spin", spin, Gait::Stand, {3.2f, 2.5f}},
      {"walking spin", spin, Gait::Walk, {3.7f, 2.5f}},       {"running spin", spin, Gait::Run, {5.9f, 2.5f}},
      {"standing bounce", bounce, Gait::Stand, {3.2f, 2.5f}}, {"walking bounce", bounce, Gait::Walk, {3.7f, 2.5f}},
      {"running bounce", bounce, Gait::Run, {5.9f, 2.5f}},
  };
  for (const PlayerForm form : {PlayerForm::Small, PlayerForm::Big}) {
    for (const auto& [name, takeOff, gait, reach] : cases) {
      SCOPED_TRACE(name);
      startOnFloor(form);
      if (gait != Gait::Stand) getUpToSpeed(MoveRight, gait == Gait::Run);
      takeOff();
      // Sent after the take-off, so a standing jump also steers in the air; that is how it covers
      // 3.9 tiles.
      send(MoveRight);
      const Vec2 measured = measureFlight();
      EXPECT_NEAR(measured.x, reach.x, 0.06f);
      EXPECT_NEAR(measured.y, reach.y, 0.06f);
      // A few ticks to settle. More than one landing event would mean that the ground contact
      // flickers on touchdown.
      run(3);
      EXPECT_EQ(heard(events::kPlayerOnLand).size(), 1u);
    }
  }
}

TEST_F(MovementTest, AJumpGoesThroughItsStatesOnceAndCannotBeRepeatedInTheAir) {
  startOnFloor();
  getUpToSpeed(MoveRight, false);
  send(Jump);
  std::vector<State> states;
  for (int tick = 0; tick < 70; ++tick) {
    run();
    // Tries a second jump and then a spin while airborne. States are stored only when they change,
    // so a new take-off during the fall would add another Jump to the list.
    if (tick == 20 || tick == 40) send(tick == 20 ? Jump : Spin);
    if (states.empty() || states.back() != state()->getState()) states.push_back(state()->getState());
  }
  EXPECT_EQ(states, (std::vector{State::Jump, State::Fall, State::Move}));
}

TEST_F(MovementTest, ThreeTilesAreEasyAndFourOutOfReach) {
  for (const int height : {3, 4}) {
    for (const PlayerForm form : {PlayerForm::Small, PlayerForm::Big}) {
      int successes = 0;
      constexpr int kTries = 12;
      for (int attempt = 0; attempt < kTries; ++attempt) {
        draw({".@", "#####"});
        // The block starts in row 0 and the floor's top is at 1 tile, so its own height is 1 +
        // height: 4 tiles make a step of 3.
        place(ObjectType::Ground, cell(5, 0, 30, static_cast<float>(1 + height)));
        start(form);
        getUpToSpeed(MoveRight, attempt % 2 == 0);
        // Even attempts run and odd ones walk, with 0 to 22 extra ticks before the jump, so
        // take-offs range from far off to close against the block.
        run(attempt * 2);
        send(Jump);
        run(70);
        // The feet mark the middle of the body, so beyond 5 tiles the hero is on the block and not
        // merely touching its side.
        successes += feet().x > 5 * kTile;
      }
      EXPECT_EQ(successes, height == 3 ? kTries : 0);
    }
  }
}

TEST_F(MovementTest, ClearsTheDocumentedPitsWithATileOfTakeOffToSpare) {
  for (const auto& [running, width] : {std::pair{false, 3}, {true, 6}}) {
    // Jumping a tile early, the hero needs 3 + 1 of its 4.4 walking tiles or 6 + 1 of its 7.0
    // running ones, so the running case has next to no slack.
    for (const float early : {0.0f, kTile}) {
      draw({".@", "######" + std::string(width, '.') + "########"});
      start();
      getUpToSpeed(MoveRight, running);
      // The pit begins at 6 tiles. The 7 units leave room for the distance covered in the tick
      // that first meets the condition.
      ASSERT_TRUE(runUntil([&] { return feet().x > 6 * kTile - early - 7; }));
      send(Jump);
      run(70);
      EXPECT_TRUE(physics()->isOnGround()) << width;
    }
  }
}

TEST_F(MovementTest, NeverSnagsOrLosesItsFootingOnSeamsAndSlopes) {
  const std::vector<std::string> flat{".@", std::string(40, '#')};
  const std::vector<std::string> hills{
      R"(......./##\......../\..)",
      R"(....../####\../\../##\.)",
      R"(.@.../######\/##\/####\)",
      std::string(40, '#'),
  };
  for (const bool level : {true, false}) {
    for (const PlayerForm form : {PlayerForm::Small, PlayerForm::Big}) {
      for (const bool running : {false, true}) {
        for (int phase = 0; phase < 6; ++phase) {
          SCOPED_TRACE(testing::Message() << level << " " << int(form) << " " << running << " " << phase);
          draw(level ? flat : hills);
          // Shifts the start by single units, so that the ticks fall at different distances from
          // the seams between tiles.
          setStart({60.0f + static_cast<float>(phase), kTile});
          start(form);
          for (const EventId direction : {MoveRight, MoveLeft}) {
            getUpToSpeed(direction, running);
            // On the way back the hero has to brake from full speed first, which takes longer than
            // starting from rest.
            run(12);
            const float stride = (running ? 378 : 236) * engine::kTickSeconds;
            while (direction == MoveRight ? feet().x < 28 * kTile : feet().x > 2 * kTile) {
              const float before = feet().x;
              run();
              // A snag shows up as a short step. Level ground allows a loss of 1 percent; on a 45
              // degree slope full speed leaves about 0.71 of the stride horizontally, so 0.6 is
              // the limit there.
              ASSERT_GT(std::abs(feet().x - before), stride * (level ? 0.99f : 0.6f)) << "at " << feet().x / kTile;
              ASSERT_TRUE(physics()->isOnGround()) << "at " << feet().x / kTile;
              ASSERT_EQ(state()->getState(), State::Move);
              // On the flat, vertical speed betrays a hop over a seam even when the ground contact
              // holds.
              ASSERT_TRUE(!level || std::abs(physics()->getVelocity().y) < 1) << "at " << feet().x / kTile;
            }
          }
        }
      }
    }
  }
}

TEST_F(MovementTest, RunsOverTheSlopesOfACompiledMap) {
  load("terrain");
  start();
  getUpToSpeed(MoveRight, true);
  for (int tick = 0; tick < 160; ++tick) {
    run();
    ASSERT_TRUE(physics()->isOnGround()) << "at " << feet().x / kTile;
  }
  // Ground contact alone would also hold for a hero stuck at a slope, so the distance has to be
  // checked as well.
  EXPECT_GT(feet().x, 21 * kTile);
}

TEST_F(MovementTest, StandsStillCrouchesAndJumpsOnASlope) {
  draw({"...../#", "..../##", ".@./###", "#######"});
  start(PlayerForm::Big);
  send(MoveRight);
  // Beyond 4 tiles the feet are on the second piece of the slope, with more slope on either side.
  ASSERT_TRUE(runUntil([&] { return feet().x > 4 * kTile; }));
  send(MoveStop);
  run(20);
  const Vec2 rest = feet();
  // Two seconds' worth of waiting is not the point; crouching and rising on the incline must not
  // make the hero creep, and 2 units is the most it may shift.
  send(MoveDown);
  run(60);
  send(MoveStopVertical);
  run(60);
  EXPECT_EQ(state()->getState(), State::Idle);
  EXPECT_LT(feet().distance(rest), 2);
  send(Jump);
  EXPECT_GT(measureFlight().y, 3.4f);
}

class WallTest : public MovementTest {
 protected:
  /// Falling beside a wall of single tiles, and pushing against it.
  void fallBesideWall(PlayerForm form) {
    std::vector<std::string> rows(14, "........#");
    rows.emplace_back("#########");
    draw(rows);
    setStart({7 * kTile, kTile});
    start(form);
    // The wall's face is at 8 tiles, so the hero falls 0.6 tiles away from it and the 20 ticks of
    // pushing right close the distance.
    teleport({7.4f * kTile, 12 * kTile});
    send(MoveRight);
    run(20);
  }
};

TEST_F(WallTest, SlidesEvenlyOverEverySeamAndThenSteersFreely) {
  for (const PlayerForm form : {PlayerForm::Small, PlayerForm::Big}) {
    fallBesideWall(form);
    EXPECT_TRUE(isPlaying("CHARACTER/sfx_on the wall.mp3"));
    // Stops 5 units above the floor, since a last step cut short by the floor would miss the
    // expected 2.3 per tick.
    while (feet().y > kTile + 5) {
      const float before = feet().y;
      run();
      ASSERT_EQ(state()->getState(), State::Stick);
      ASSERT_NEAR(before - feet().y, 2.3f, 0.1f) << "at " << feet().y / kTile;
    }
    run(10);
    EXPECT_FALSE(isPlaying("CHARACTER/sfx_on the wall.mp3"));
    send(Jump);
    send(MoveLeft);
    run(20);
    EXPECT_LT(physics()->getVelocity().x, -200);
  }
}

TEST_F(WallTest, TheFlowerFormFallsPastEverySeam) {
  // MoveRight is still held, so this form presses against the wall all the way down and must not
  // enter Stick at any seam.
  fallBesideWall(PlayerForm::Flower);
  while (!physics()->isOnGround()) {
    ASSERT_EQ(state()->getState(), State::Fall);
    run();
  }
  EXPECT_NEAR(feet().y, kTile, 1);
}

TEST_F(WallTest, AWallJumpLeadsAwayByItsDocumentedReach) {
  fallBesideWall(PlayerForm::Small);
  send(Jump);
  send(MoveLeft);
  // Height and distance count from the point on the wall where the jump began, until the feet are
  // back at that height.
  const Vec2 measured = measureFlight();
  EXPECT_FALSE(physics()->getFaceDirection());
  EXPECT_NEAR(measured.x, 4.1f, 0.06f);
  EXPECT_NEAR(measured.y, 2.5f, 0.06f);
}

TEST_F(WallTest, AShaftOfUpToThreeTilesCanBeClimbed) {
  for (const int width : {2, 3}) {
    std::vector<std::string> rows(30, '#' + std::string(width, '.') + '#');
    rows.emplace_back("######");
    draw(rows);
    setStart({2 * kTile, kTile});
    start(PlayerForm::Big);
    send(MoveRight);
    send(Jump);
    float first = 0;
    for (int jump = 0; jump < 5; ++jump) {
      ASSERT_TRUE(runUntil([&] { return state()->getState() == State::Stick; }));
      if (jump == 0) first = feet().y;
      send(Jump);
      send(jump % 2 == 0 ? MoveLeft : MoveRight);
    }
    // Five clings have four jumps between them, hence the 4: a climb of 10 tiles gives 2.5 each,
    // the rise of a single wall jump.
    EXPECT_NEAR((feet().y - first) / 4 / kTile, 2.5f, 0.06f);
  }
}

TEST_F(WallTest, OneWallCannotBeClimbed) {
  fallBesideWall(PlayerForm::Small);
  const float first = feet().y;
  // MoveRight is still held from the fall, so the jump leads straight back to the same wall. It
  // must cling lower than it left, or repeated jumps would climb it.
  send(Jump);
  ASSERT_TRUE(runUntil([&] { return state()->getState() == State::Stick; }));
  EXPECT_LT(feet().y, first);
}

TEST_F(MovementTest, PassesAOneTileGapSmallOrCrouched) {
  // The ceiling covers columns 6 to 9 one tile above the floor, so the low part begins at 6 tiles
  // and ends at 10.
  const std::vector<std::string> tunnel{"......####", ".@", "################"};
  draw(tunnel);
  start();
  send(MoveRight);
  runSeconds(2.5f);
  EXPECT_GT(feet().x, 11 * kTile);

  draw(tunnel);
  start(PlayerForm::Big);
  getUpToSpeed(MoveRight, true);
  ASSERT_TRUE(runUntil([&] { return feet().x > 5.4f * kTile; }));
  send(MoveDown);
  send(MoveStop);
  run(30);
  EXPECT_GT(feet().x, 6 * kTile);
  // Letting go of down under the ceiling must not stand the hero up into it. No direction is held
  // either, so it has to be carried to the open end at 10 tiles.
  send(MoveStopVertical);
  EXPECT_TRUE(state()->isSitting());
  ASSERT_TRUE(runUntil([&] { return !state()->isSitting(); }));
  EXPECT_GT(feet().x, 10 * kTile);

  draw(tunnel);
  // Starts tall inside the low part. It leaves at the right end, although the left one at 6 tiles
  // is nearer.
  setStart({7 * kTile, kTile});
  start(PlayerForm::Big);
  ASSERT_TRUE(runUntil([&] { return !state()->isSitting(); })) << "one that grows inside is carried out";
  EXPECT_GT(feet().x, 10 * kTile);
}

TEST_F(MovementTest, ACrouchedJumpLandsCrouched) {
  startOnFloor(PlayerForm::Big);
  send(MoveDown);
  send(Jump);
  run(40);
  EXPECT_EQ(state()->getAnimationName(state()->getState()), "down_fall");
  run(30);
  EXPECT_EQ(state()->getState(), State::Down);
  send(MoveStopVertical);
  // No tick runs after the key is released, so the body has to regain its height at once.
  EXPECT_EQ(hero()->getContentSize().height, 84);
}

// A sensor that overlaps the hero without blocking it. The box is 260 high and centred at 182, so
// it reaches from 52 to 312.
class Ladder : public PhysicsComponent {
  void lazyInit() override {
    PhysicsComponent::lazyInit();
    setCategoryBits(PhysicsCategory::Climbable);
    setMaskBits(PhysicsCategory::Player);
    setBodySensor(true);
    addBoxShape(52, 260, {130, 182});
  }
};

TEST_F(MovementTest, ClimbsALadderUprightAndLeavesItAtTheFoot) {
  startOnFloor(PlayerForm::Big);
  map()->createChild<Node>()->addComponent<Ladder>();
  // Box2D reports the overlap only when the world steps, so the ladder is not known before this.
  run(2);
  // Crouching first checks that grabbing the ladder restores the standing height of 84.
  send(MoveDown);
  send(MoveUp);
  run(30);
  EXPECT_EQ(state()->getState(), State::Climb);
  EXPECT_EQ(hero()->getContentSize().height, 84);
  EXPECT_NEAR(feet().y, kTile + 217 / 2.0f, 2);

  send(MoveStopVertical);
  const float height = feet().y;
  run(30);
  // Compared exactly: without input, gravity must not move a hero on the ladder at all.
  EXPECT_EQ(feet().y, height);
  EXPECT_FALSE(isPlaying(PlayerState::kClimbSound));

  send(MoveDown);
  // 40 ticks down after 30 up are enough to reach the foot, where normal gravity has to be
  // switched on again.
  run(40);
  EXPECT_EQ(state()->getState(), State::Idle);
  EXPECT_EQ(physics()->getGravityScale(), 1);

  send(MoveUp);
  run(30);
  send(Jump);
  EXPECT_GT(measureFlight().y, 3.4f);
}
}  // namespace
