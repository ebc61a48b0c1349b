/*
 * Plays stages through scripts of keys, taps and waits, mixed with broadcast events, and checks
 * that pausing, the item bag, the clock, respawning, steering and loading behave when they
 * overlap. A script step counts frames, 60 to a second, so the waits are part of what is tested.
 * Nearly every case opens with a "stage" command, which gives it a fresh stage, while numbers such
 * as the hero's place and the time left are read between scripts and compared. Items and settings
 * outlive a stage, so a test sets up what it needs and reads the counts before it spends anything.
 */
#include <algorithm>
#include <regex>

#include "LevelTest.h"
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "game/level/StageLauncher.h"
#include "game/level/StageMap.h"
#include "game/physics/GamePhysicsWorld.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"
#include "game/tutorial/GameLayerTutorial2.h"
#include "game/ui/Navigation.h"

namespace {

using StagePlayTest = LevelTest;

// Tries the six ordered pairs of two different pauses that overlap. A single flag for "paused"
// would be cleared by whichever pause ends first, and the world would run while the other still
// holds it.
TEST_F(StagePlayTest, PlayResumesOnlyWhenEveryPauseHasEnded) {
  // The first function of a pair begins a pause and the second ends it.
  const std::pair<std::function<void()>, std::function<void()>> pauses[] = {
      {[] { broadcast(events::kPauseGame); }, [] { broadcast(events::kResumeGame); }},
      {[] { broadcast(events::kPlayerTransformStart); }, [] { broadcast(events::kPlayerTransformEnd); }},
      {[this] { play("press back; release back; wait 1"); }, [this] { play("tap btnResume"); }}};
  play("stage test-course");
  // False as soon as either the stage or its physics stands still. That suits kPauseGame, which
  // stops the map while the stage's clock goes on.
  const auto worldRuns = [] { return stage().isTicking() && GamePhysicsWorld::getPhysicsWorldDefault()->isRunning(); };
  // One node inside the map, to see that a pause reaches the map's children too. The pointer stays
  // good because the loops keep to one stage.
  const Node* scenery = stage().getMap()->getChildren().front();
  for (const auto& endsFirst : pauses) {
    for (const auto& endsLast : pauses) {
      // Told apart by address, as two std::function objects cannot be compared.
      if (&endsFirst == &endsLast) continue;
      SCOPED_TRACE(format("%td, then %td", &endsFirst - pauses, &endsLast - pauses));
      endsFirst.first();
      endsLast.first();
      endsFirst.second();
      EXPECT_FALSE(worldRuns() || scenery->isTicking());
      endsLast.second();
      EXPECT_TRUE(worldRuns() && scenery->isTicking() && stage().getControlNode()->isTicking());
    }
  }
}

// Wherever the clock could run while the window lacks the keys, whatever brings it to run, it stands until the player
// is back: in the pause popup where the player could press the pause button, and held still under a lesson that lets
// the stage run. A popup or a result on top has its own way on, and nothing changes.
TEST_F(StagePlayTest, AStageWhoseWindowLosesTheKeysWaitsForThePlayer) {
  // On the start screen there is no stage to hold, so losing the keys opens nothing. The focus at
  // the end gives the keys back before the first moment is reached.
  play("blur; wait 5; expect layers Start; focus");
  give(GameItemType::Star, 1);
  // The lesson at the end of the table spends it through userBtn_1, which turns the hero to form
  // 1.
  give(GameItemType::Mushroom, 1);
  // Captures the text by value, because the closure runs long after the parameter has gone.
  const auto script = [this](const std::string& text) { return [this, text] { play(text); }; };
  const struct {
    const char* moment;
    std::function<void()> reach;  // and the window loses the keys on the way
    const char* layers;           // while the player is away
    const char* back;             // the way on, once the window has the keys again
  } moments[] = {
      {"plain", script("stage test-course; wait 10; blur"), "Game,Pause", "tap btnResume; expect layers Game"},
      {"walking", script("stage test-course; press right; wait 30; blur"), "Game,Pause",
       "tap btnResume; expect layers Game"},
      {"dying", script("stage test-course; press left; until hero_state 9; blur"), "Game,Pause",
       "tap btnResume; until deaths 1; expect lives 1"},
      // The bag is still open on the way back.
      {"item bar", script("stage test-course; tap bagBtn; wait 5; blur"), "Game,Pause",
       "tap btnResume; expect buttons -jumpButton; tap bagBtn; wait 15; expect buttons +jumpButton"},
      {"pause", script("stage test-course; tap pauseButton; blur"), "Game,Pause", "tap btnResume; expect layers Game"},
      {"continue offer", script("stage test-course; press left; until top TryAgainDialog1; blur"),
       "Game,TryAgainDialog1", "tap btnExit; until layers Game,FailureDialog"},
      {"video that pays",
       script("stage test-course; press left; until top TryAgainDialog1; tap btnWatch; blur; "
              "until buttons -adClose"),
       "Game,Pause", "tap btnResume; expect lives 1; expect result playing"},
      {"won", script("stage test-course; press right; until result won; blur"), "Game",
       "until layers Game,CompletedDialog"},
      {"result", script("stage test-course; press right; until top CompletedDialog; blur"), "Game,CompletedDialog", ""},
      {"loading",
       [this] {
         play("stage test-course");
         // Starts the stage a second time, so that the keys are lost while Loading is on top. The
         // new stage has to open its pause popup although the blur came before it was there.
         navigation::startStage();
         play("expect top Loading; blur; until layers +Game");
       },
       "Game,Pause", "tap btnResume; expect layers Game"},
      {"lesson on the item bar",
       [this] {
         play("stage 1-2");
         // Replaces the plain stage with one built around the tutorial layer, whose dialog stays
         // up while the stage runs beneath it.
         launchStage(create<GameLayerTutorial2>);
         play("until layers Game,TutorialDialog; wait 20; tap bagBtn; until top TutorialDialog 60; wait 20; blur");
       },
       "Game,TutorialDialog", "tap userBtn_1; until layers Game 10; until hero_form 1 120"},
  };
  for (const auto& test : moments) {
    SCOPED_TRACE(test.moment);
    test.reach();
    // Read once the keys are already gone, so the 60 frames that follow must not take anything off
    // it.
    const float timeLeft = number("time_left");
    play(format("wait 60; expect layers %s", test.layers));
    EXPECT_EQ(number("time_left"), timeLeft);
    play(format("focus; %s", test.back));
    // Whatever was held still for the absence has to move again, also where the way back is empty.
    EXPECT_TRUE(layers().getTopLayer()->isTicking());
  }
  // Nobody pressed the button.
  play("stage test-course; wait 60; blur; expect top Pause");
  EXPECT_FALSE(std::ranges::any_of(engine::audio::getPlaybacks(), [](const engine::audio::Playback& sound) {
    return sound.file.find("click") != std::string::npos;
  }));
}

TEST_F(StagePlayTest, AHeroWhoDiesRidingAndCarryingComesBackEmptyHanded) {
  const auto isCarrying = [] { return stage().getPlayerState()->getHandState() == HandState::Grab; };
  const std::function<void()> deaths[] = {[] { broadcast(events::kPlayerDead); },
                                          [this] { play("press left; until deaths 2; release left"); }};
  play("stage test-raft");
  // A stage starts with two lives, and one more makes three. Both deaths then leave one, and the
  // stage is still being played at the end.
  broadcast(events::kLifeUp);
  for (const auto& die : deaths) {
    play("wait 20; press right; wait 10; press action; wait 2; release action; release right; wait 30");
    const float boarded = number("hero_x");
    play("wait 30");
    // No key is held for these 30 frames, so a move of more than 10 can only come from the raft.
    // The assertions stop the test here, as a hero who is not riding and carrying would make the
    // rest prove nothing.
    ASSERT_GT(number("hero_x"), boarded + 10);
    ASSERT_TRUE(isCarrying());
    die();
    play("wait 1; expect result playing");
    EXPECT_FALSE(isCarrying());
  }
}

TEST_F(StagePlayTest, TheBagSpendsOneItemAnOpeningUpToTheStagesLimit) {
  give(GameItemType::Star, 2);
  give(GameItemType::Mushroom, 2);
  give(GameItemType::CheckPoint, 5);
  const int mushrooms = owned(GameItemType::Mushroom);
  const int checkpoints = owned(GameItemType::CheckPoint);
  play("stage test-course; wait 10");
  const Vec2 bagPlace = onTop("bagBtn").getWorldPosition();

  play("tap bagBtn; wait 15; expect buttons -jumpButton; tap userBtn_0");
  // Pressed through the handler while the bar is closing after the first item. The Mushroom count
  // checked below shows that this second press spends nothing.
  onTop<engine::Button>("userBtn_1").releaseUpEvent();  // while the bar slides shut
  play("wait 15; expect buttons +jumpButton");
  EXPECT_TRUE(stage().getPlayerState()->isInvincible());
  EXPECT_EQ(owned(GameItemType::Mushroom), mushrooms);
  EXPECT_EQ(onTop("bagBtn").getWorldPosition(), bagPlace);

  // The bar is opened during a jump, with the hero still invincible. It then lacks buttons 0 and
  // 3, although a Star and the CheckPoints are left in the bag.
  play("press jump; wait 9; release jump; tap bagBtn; wait 15; expect buttons -userBtn_0; expect buttons -userBtn_3");
  play("tap userBtn_1; until hero_form 1; wait 200; press right; wait 20; release right; wait 60");
  // One CheckPoint an opening, three in all. The fourth opening lacks the button although at least
  // 5 - 3 = 2 are left, so it is the stage's limit that ends it and not an empty bag.
  for (int i = 0; i < 3; ++i) play("tap bagBtn; wait 15; tap userBtn_3; wait 15");
  play("tap bagBtn; wait 15; expect buttons -userBtn_3; tap bagBtn; wait 15");
  EXPECT_EQ(owned(GameItemType::CheckPoint), checkpoints - 3);

  const float planted = number("hero_x");
  play("press left; until deaths 1; release left");
  // Coming back where the last CheckPoint was used shows that the item sets the place of the
  // respawn.
  EXPECT_NEAR(number("hero_x"), planted, 1);
}

TEST_F(StagePlayTest, TheClockRunsUnderTheBagAndStopsAtTheGoal) {
  play("stage test-course; wait 5");
  const auto clock = [] { return onTop<engine::TextNode>("timeLabel").getText(); };
  const float start = stage().getTimeLeft();
  const std::string shownAtStart = clock();

  broadcast(events::kPauseGame);
  play("wait 90");
  broadcast(events::kResumeGame);
  // 90 frames at 60 a second make the 1.5 s.
  EXPECT_NEAR(stage().getTimeLeft(), start - 1.5f, 0.01f) << "the bag freezes the map, not the clock";
  // The pause lasts longer than a full second, so even a label that counts whole seconds must have
  // changed.
  EXPECT_NE(clock(), shownAtStart);

  // Sent without kEndPointFinished, so the clock has to stop when the goal is reached and not only
  // when the result is settled.
  broadcast(events::kEndPointStart);
  const std::string shownAtGoal = clock();
  play("wait 120");
  EXPECT_NEAR(stage().getTimeLeft(), start - 1.5f, 0.01f);
  EXPECT_EQ(clock(), shownAtGoal);
}

TEST_F(StagePlayTest, ARespawnIsCompleteInItsOwnFrame) {
  play("stage test-course; wait 5");
  broadcast(events::kCheckPoint, ValueMap{{"x", 900}, {"y", 208}});
  // The transformation pauses the physics and its end is never sent, so the respawn itself has to
  // set the world running again.
  broadcast(events::kPlayerTransformStart);
  broadcast(events::kPlayerDead);
  play("expect hero_x 900; expect lives 1");
  // The view has moved with him in the same frame: he is at 900 on the map but at 640 on the
  // screen.
  EXPECT_EQ(stage().getMap()->getPlayer()->getWorldPosition().x, 640);
  EXPECT_TRUE(GamePhysicsWorld::getPhysicsWorldDefault()->isRunning());
  for (const Node* node : stage().getMap()->getChildren()) {
    const auto* body = node->getComponent<PhysicsComponent>();
    // A node without a physics component passes; one that has it must not be left waiting for a
    // later frame.
    EXPECT_TRUE(!body || body->isInitialised());
  }
}

TEST_F(StagePlayTest, HeldKeysKeepSteeringWithThePadAndTheStick) {
  // The key pressed last steers, and letting it go returns to the one still held. Keys pressed or
  // released under the pause popup count as soon as play resumes, and a held key outlasts a death.
  const struct {
    const char* script;
    int direction;
  } cases[] = {
      {"press left; wait 2; press right", 1},
      {"press right; wait 2; press left; wait 2; release left", 1},
      {"press left; wait 2; press right; wait 2; release left", 1},
      {"press right; press up; wait 2; release up", 1},
      {"press right; wait 2; tap pauseButton; tap btnResume", 1},
      {"tap pauseButton; press right; wait 2; tap btnResume", 1},
      {"press right; wait 2; tap pauseButton; release right; tap btnResume", 0},
      {"press left; until deaths 1", -1},
  };
  for (const int controlType : {0, 1}) {
    engine::settings::setInt("control_type", controlType);
    for (const auto& test : cases) {
      play(format("stage test-course; wait 10; %s; wait 20", test.script));
      const float before = number("hero_x");
      play("wait 2");
      // The sign of the move over two frames: 1 to the right, -1 to the left, 0 when he stands.
      EXPECT_EQ((number("hero_x") > before) - (number("hero_x") < before), test.direction)
          << controlType << test.script;
    }
  }
}

TEST_F(StagePlayTest, UpHeldBeforeAVineClimbsIt) {
  // The script compares hero_state with a number, so the state is passed as its integer value.
  play(format("stage test-course; wait 10; press up; press left; until hero_state %d 60",
              static_cast<int>(State::Climb)));
}

TEST_F(StagePlayTest, RunAndJumpCanBeHeldTogether) {
  play("stage test-course; wait 10; press run; press right; wait 10; press jump; wait 5");
  EXPECT_EQ(stage().getPlayerState()->getState(), State::Jump);
  EXPECT_GT(number("hero_y"), 230);
}

TEST_F(StagePlayTest, AStageThatCannotBeBuiltLeadsBackToTheMapWithAMessage) {
  const std::string map = engine::files::read("maps/test-course.tmx").value();
  // Replaces each match in the sound map. A pattern that finds nothing returns the map unharmed,
  // and its case then fails for want of a complaint.
  const auto edited = [&map](const char* pattern, const char* replacement) {
    return std::regex_replace(map, std::regex(pattern), replacement);
  };
  // The complaints are regular expressions, hence the escaped dots and brackets. In the last two
  // replacements $01 is the two-digit form of group 1, which keeps it apart from the digits after
  // it: "$019" puts back the group and then writes 9, and so background_1_9_layer1 is asked for.
  const std::pair<std::string, const char*> cases[] = {
      {"<map", "cannot be read"},
      {edited(R"(tiles_1\.tsx)", "tiles_0.tsx"), R"(cannot be read: its tileset tiles_0\.tsx cannot be read)"},
      {edited(R"(<tileset .*/>)", ""), "cannot be read: it has no tileset"},
      {edited(R"(firstgid="1")", R"(firstgid="100000")"),
       R"(cannot be read: tile \d+ of layer "back 1" is in no tileset)"},
      {edited(R"(tiles_1\.tsx)", "none.tsx"), R"(cannot be read: tile \d+ of layer "back 1")"},
      {edited(R"(tilewidth="52")", R"(tilewidth="nan")"), "cannot be read: its tiles are nan x 52 px"},
      {edited(R"( type="\d+")", ""), R"(object \d+ "\w+" at \(\d+, \d+\) has no "type")"},
      {edited(R"((name="zoneIndex".*value=")\d+)", "$0111"), "zoneIndex"},
      {edited(R"((name="mapIndex".*value=")\d+)", "$019"), "background_1_9_layer1"},
  };
  const std::string tileset = engine::files::read("maps/tiles_1.tsx").value();
  // A tileset that can be read but holds no tiles, unlike tiles_0.tsx, which cannot be read at
  // all.
  writeAsset("maps/none.tsx", std::regex_replace(tileset, std::regex(R"(tilecount="\d+")"), R"(tilecount="0")"));
  for (const auto& [text, complaint] : cases) {
    writeAsset("maps/2-2.tmx", text);
    testing::internal::CaptureStderr();
    play("stage 2-2");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(std::regex_search(errors, std::regex(format("maps/2-2.tmx: .*%s", complaint)))) << errors;
    // After the message has been closed a sound stage must still start and play, so the failed one
    // may leave nothing behind.
    play("expect layers Common,Dialog; wait 30; tap okButton; stage test-course; wait 30; expect result playing");
  }
}

}  // namespace
