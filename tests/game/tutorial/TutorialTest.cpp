/*
 * Plays the tutorial from several starting points and checks how its lesson dialogs close, what
 * they let through to the stage beneath, and what skipping them leaves behind. The fixtures share
 * one script language: play() runs short commands, and playToStep() replays a recorded journey up
 * to a chosen step, from which the tests take over. Other tests broadcast stage events directly,
 * so that a death or a win comes at an exact moment. The last suite sets a tutorial level by hand
 * and starts from the title screen to see where the game resumes.
 */
#include <fstream>

#include "../level/LevelTest.h"
#include "game/app/StartLayer.h"
#include "game/data/Milestones.h"
#include "game/level/StageProgress.h"
#include "game/tutorial/MenuSteps.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/Navigation.h"
#include "support/Paths.h"

namespace {

class TutorialTest : public LevelTest {
 protected:
  void start() { play("tap startButton; until top TutorialDialog"); }
  void skip() { play("tap skipButton; wait 20; tap btnYes; expect tutorial 4; wait 2; expect buttons -skipButton"); }

  /// Plays the new player's journey until a step has come up.
  void playToStep(int step) {
    std::ifstream journey(projectPath("tests/play/tutorial.play"));
    bool inStep = false;
    for (std::string line; std::getline(journey, line);) {
      // Once the heading is met, the flag stays set for the lines after it. The colon in the
      // pattern matters: without it, step 1 would also match the heading of step 10.
      inStep = inStep || line.starts_with(format("# %d:", step));
      if (!line.empty() && line[0] != '#') play(line);
      // The line has already been played above, so the step has had its 20 ticks by the time a
      // test goes on.
      if (inStep && line == "wait 20") return;
    }
    FAIL() << "the journey has no step " << step;
  }
};

class TutorialStep : public TutorialTest, public testing::WithParamInterface<int> {};
// Steps up to this one lie over a running stage, so a skip there must leave the stage alone on the
// stack and able to pause.
constexpr int kLastStageStep = 10;

TEST_P(TutorialStep, CanBeSkipped) {
  playToStep(GetParam());
  play("expect top TutorialDialog");
  skip();
  EXPECT_STRNE(layers().getTopLayer()->getSceneName(), "TutorialDialog");
  EXPECT_FALSE(layers().getTopLayer()->isSuspended());
  if (GetParam() <= kLastStageStep) play("expect layers Game; tap pauseButton; expect top Pause");
}

// The end of Range is exclusive: this covers steps 1 to 17.
INSTANTIATE_TEST_SUITE_P(Every, TutorialStep, testing::Range(1, 18));

class ButtonLesson : public TutorialTest, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(ButtonLesson, ClosesAtATouchOnItsButtonAndNowhereElse) {
  const auto& [step, button] = GetParam();
  playToStep(step);
  // The journey may still be holding the right arrow, so it is let go first. The tap at 640 650
  // misses the button and must leave the dialog up; only the touch on the button may take it away.
  play("release right; tap 640 650; expect top TutorialDialog; tap " + button + "; expect layers Game");
}

INSTANTIATE_TEST_SUITE_P(Every, ButtonLesson,
                         testing::Values(std::pair(2, "jumpButton"), std::pair(3, "runButton"),
                                         std::pair(4, "holdButton"), std::pair(6, "spinButton"),
                                         std::pair(9, "fireButton")));

// The copy is a whole pad, up arrow and all, whatever the stage's own lets through.
class PadLesson : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(PadLesson, ClosesAtAnyArrow) {
  playToStep(GetParam());
  // The up arrow is not what the stage asks for here, yet it closes the lesson as well as any
  // other.
  play("release right; tap 640 650; expect top TutorialDialog; press up; wait 2; expect layers Game; release up");
}

INSTANTIATE_TEST_SUITE_P(Every, PadLesson, testing::Values(1, 3));

TEST_F(TutorialTest, FingersAloneWalkStopAndJump) {
  start();
  play("touch 1 down 234 128; wait 30; expect top Game; touch 1 up 234 128; wait 30");
  const float stopped = number("hero_x");
  play("wait 60");
  // The finger was lifted 30 ticks before the first reading, so 60 more must not move the hero at
  // all, hence the exact comparison.
  EXPECT_EQ(number("hero_x"), stopped);
  EXPECT_GT(stopped, 400);

  // The finger that was walking is still down when the dialog comes up. Lifting it over the dialog
  // must not count as a touch that closes it.
  play("touch 1 down 234 128; until top TutorialDialog; wait 5; touch 1 up 234 128; wait 5; expect top TutorialDialog");
  const Vec2 halted{number("hero_x"), number("hero_y")};
  play("tap jumpButton; wait 15; expect top Game");
  // The tap that closes the dialog is used up by it: the hero neither jumps nor walks on from the
  // finger held earlier. Only the next tap makes him rise.
  EXPECT_NEAR(number("hero_x"), halted.x, 1);
  EXPECT_NEAR(number("hero_y"), halted.y, 1);
  play("tap jumpButton; wait 15");
  EXPECT_GT(number("hero_y"), halted.y + 50);
}

// The pause button is hidden there, and a pause that it could not end would hold the player.
TEST_F(TutorialTest, TheLessonsStagePlaysOnWithoutTheKeys) {
  start();
  // Losing the focus would add a Pause layer on top; the stack must hold the stage alone and the
  // stage must keep ticking.
  play("press right; wait 2; release right; expect top Game; blur; wait 10; expect layers Game");
  EXPECT_TRUE(stage().isTicking());
}

TEST_F(TutorialTest, AHintThatEndsUnderTheSkipPopupClosesOnlyItself) {
  playToStep(5);
  // The hint meets its end while the skip popup covers it. It must stay in the stack for those 200
  // ticks, since closing then could take the popup away instead.
  play("tap skipButton; press right; release right; wait 200; expect layers Game,TutorialDialog,TutorialSkipDialog");
  play("tap btnContinue; until layers Game 130; wait 200; expect layers Game; expect tutorial 0");
}

TEST_F(TutorialTest, NeitherDeathNorTheClockEndsTheLessonsUntilTheyAreSkipped) {
  start();
  for (int death = 0; death < 3; ++death) {
    play("press left; wait 2; release left; expect top Game");
    broadcast(events::kPlayerDead);
    // Each death brings the lesson back and costs nothing, so the count is still 2 after the
    // third.
    play("until top TutorialDialog 30; expect lives 2");
  }
  play("press left; wait 2; release left; until time_left 0 20000; wait 5; expect result playing");
  broadcast(events::kPlayerDead);
  play("until top TutorialDialog 30");
  skip();
  // With the tutorial skipped, the same event costs a life, 2 down to 1, and no lesson returns.
  broadcast(events::kPlayerDead);
  play("wait 30; expect lives 1; expect layers Game");
}

TEST_F(TutorialTest, TheWinCountsBeforeItsStepComesUpAndNoDeathCountsAfterIt) {
  start();
  play("press left; wait 2; release left");
  broadcast(events::kEndPointFinished);
  // The level is already 1 while the completion dialog is on top, so leaving the game at that
  // point would not lose the win.
  play("until top CompletedDialog; expect tutorial 1");
  broadcast(events::kPlayerDead);
  play("expect lives 2");
}

TEST_F(TutorialTest, TheWayBackToTheMapNeedsTheShellsBackButtonOrTheSkip) {
  navigation::openHome();
  // Taking the shell's button away first shows that the step copes without it: it offers the skip
  // and makes no back button of its own.
  CommonLayer::_instance->require("backButton")->removeFromParent();
  auto* step = create<GameTutorialStep14>();
  layers().pushLayer(step, false);
  EXPECT_EQ(layers().getTopLayer(), step);
  EXPECT_TRUE(step->getChild("skipButton"));
  EXPECT_FALSE(step->getChild("backButton"));
}

// The parameter is a tutorial level here, not a step. Deriving from TutorialStep brings its
// helpers and parameter type, but not its tests.
class TutorialRestart : public TutorialStep {};

TEST_P(TutorialRestart, TheTitleResumesTheRoad) {
  // Indexed by the tutorial level, so the order of the entries and the range below must change
  // together. Levels 0 to 2 still meet a lesson; 3 and 4 reach the menus without one.
  const char* const roads[] = {
      "until layers Game,TutorialDialog; expect stage 1-1",
      "until layers Common,Stage,TutorialDialog; expect buttons -btnPlay; tap item1Button; tap itempack_2_gold",
      "until layers Common,Stage,TutorialDialog; tap btnPlay; until stage 1-2; wait 9; expect layers Game",
      "until layers +Common; wait 60; expect layers -TutorialDialog",
      "until layers +Common; wait 60; expect layers -TutorialDialog"};
  // A level past the start implies that the first stage was won, so the next stage is opened to
  // match before the title screen is created.
  if (GetParam() > Milestones::kNotStarted) unlockStageAfter({0, 0});
  Milestones::setTutorialLevel(GetParam());
  layers().setLayer(create<StartLayer>());
  play("until ready true; tap startButton");
  play(roads[GetParam()]);
}

INSTANTIATE_TEST_SUITE_P(AtEveryLevel, TutorialRestart, testing::Range(0, 5));

}  // namespace
