/*
 * Brings a running stage to an end in several ways, by broadcast events or by scripts of taps and
 * keys, and checks the dialogs, coins, records, stars and lives that follow. Order matters: the
 * first event to end a stage decides its result, and later ones are sent to show that they change
 * nothing. The coin tests compare with the gold read beforehand, so it does not matter what the
 * save already holds. Records and the order of stages are also tested through plain functions,
 * with no stage running.
 */
#include <algorithm>

#include "LevelTest.h"
#include "engine/audio/Audio.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Button.h"
#include "game/data/SaveManager.h"
#include "game/enemies/EnemyType.h"
#include "game/level/StageProgress.h"
#include "game/stages/StageManager.h"
#include "sdk/cloud/RemoteConfig.h"

namespace {

using StageEndTest = LevelTest;

void reachGoal() { broadcast(events::kEndPointFinished); }
void defeatBoss() { broadcast(events::kEnemyDie, ValueMap{{"type", static_cast<int>(EnemyType::Grokkar)}}); }
void die() { broadcast(events::kPlayerDead); }

// Music is told from sound effects by its loop flag, which any_of reads through the member
// pointer.
bool isMusicPlaying() { return std::ranges::any_of(engine::audio::getPlaybacks(), &engine::audio::Playback::loop); }

TEST_F(StageEndTest, AStageEndsOnceAndPaysEachCoinOnce) {
  const struct {
    const char* name;
    std::function<void()> first;
    std::function<void()> second;
    // Appended to "expect layers Game,", so it may go on with further commands, as the first case
    // does to check the stars.
    std::string outcome;
  } cases[] = {
      {"time-out, then the goal", [this] { play("until result lost 18100"); }, reachGoal,
       "FailureDialog; expect stars 000"},
      {"the boss, then a pit", defeatBoss, [] { die(), die(); }, "CompletedDialog"},
      {"pausing behind the banner", reachGoal, [this] { play("press back; release back; wait 1; expect top Game"); },
       "CompletedDialog"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    play("stage test-course");
    const float gold = number("gold");
    // Two coins are each followed by a pause and the third by none, so the ending has to pay that
    // one. If each payment took the run's total and not just what is new, the sum would be 1 + 2 +
    // 3 = 6 instead of 3.
    for (int i = 0; i < 2; ++i) {
      broadcast(events::kEarnCoin);
      play("tap pauseButton; tap btnResume");
    }
    broadcast(events::kEarnCoin);
    EXPECT_TRUE(isMusicPlaying());
    test.first();
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_EQ(number("gold"), gold + 3);
    test.second();
    play("wait 600; expect layers Game," + test.outcome);
    EXPECT_EQ(number("gold"), gold + 3);
  }
}

TEST_F(StageEndTest, CoinsThatCouldNotBeSavedAreSavedWithTheNextOnes) {
  play("stage test-course");
  const float gold = number("gold");
  broadcast(events::kEarnCoin);
  SaveManager& save = *SaveManager::_singleton;
  // Makes SQLite abort the insert of the row with key 0 and no other, so this one write fails
  // while the database goes on working.
  save.execSql("CREATE TRIGGER refuse BEFORE INSERT ON DATA WHEN NEW.KEY = 0 BEGIN SELECT RAISE(ABORT, 'full'); END;");
  testing::internal::CaptureStderr();
  play("tap pauseButton; tap btnResume");
  testing::internal::GetCapturedStderr();
  // Has to go before the next coin is banked, or that write would be refused as well.
  save.execSql("DROP TRIGGER refuse;");
  EXPECT_EQ(number("gold"), gold + 1) << "the player's, though not yet saved";
  broadcast(events::kEarnCoin);
  play("tap pauseButton; tap btnResume");
  EXPECT_EQ(number("gold"), gold + 2);
}

// The runs share one record, so their order counts. The last run equals the best score of 900 and
// earns no mark for it, but its 2 seconds beat 3.
TEST_F(StageEndTest, MarksOnlyWhatBeatsTheRecordAsItWasBeforeTheRun) {
  const struct {
    int points;
    int seconds;
    bool newScore;
    bool newTime;
    const char* bestScore;
    const char* bestTime;
  } runs[] = {{500, 5, true, true, "500", "00:05"},
              {900, 3, true, true, "900", "00:03"},
              {700, 4, false, false, "900", "00:03"},
              {900, 2, false, true, "900", "00:02"}};
  play("stage test-course");
  for (const auto& run : runs) {
    SCOPED_TRACE(run.seconds);
    // Ten frames past the whole second: 5 gives 310 frames, about 5.17 s at 60 a second, which
    // shows as 00:05.
    _game.run(run.seconds * 60 + 10);
    defeatBoss();
    score(run.points);  // a boss pays after its death
    play("until top CompletedDialog");
    EXPECT_EQ(onTop("newScoreIc").isVisible(), run.newScore);
    EXPECT_EQ(onTop("newTimeIc").isVisible(), run.newTime);
    EXPECT_EQ(onTop<engine::TextNode>("score0").getText(), run.bestScore);
    EXPECT_EQ(onTop<engine::TextNode>("time0").getText(), run.bestTime);
    play("tap btnReset");
  }
  EXPECT_TRUE(StageManager::_singleton->getStageData(0, 1).isUnlocked);
}

TEST_F(StageEndTest, AZonesLastStageAsksForARatingOnceAndLeadsOn) {
  // Copies of the test course stand in for both maps, so one goal event is enough to finish them.
  for (const char* name : {"maps/3-5.tmx", "maps/10-5.tmx"})
    writeAsset(name, *engine::files::read("maps/test-course.tmx"));
  play("stage 3-5");
  reachGoal();
  play("until layers Game,Rate; wait 60; press back; release back; until layers Game,CompletedDialog 120");
  play("tap btnNext; until top Stage 600");
  // Counted from 0: 3-5 is zone 2, stage 4, and the stage after it is zone 3, stage 0.
  EXPECT_EQ(StageManager::_singleton->currentZone, 3);
  EXPECT_EQ(StageManager::_singleton->currentStage, 0);

  play("stage 10-5");
  reachGoal();
  play("until layers Game,CompletedDialog 600; tap btnNext; until layers Common,Dialog 600");
}

TEST(StageProgress, KeepsStarsAndEndsWithTheLastZone) {
  const StageData record{.highScore = 10, .finishTime = 40, .stars = {StageData::kShown, StageData::kShown}};
  EXPECT_EQ(improveRecord(record, {.seconds = 50}), record);
  // A star already shown stays kShown when it is earned again; only the missing third one becomes
  // kNew.
  EXPECT_EQ(improveRecord(record, {.seconds = 50, .defeatedAll = true, .inTime = true}).stars,
            (std::array<int, 3>{StageData::kShown, StageData::kShown, StageData::kNew}));
  EXPECT_EQ(getStageAfter({2, 4})->zone, 3);
  EXPECT_EQ(getStageAfter({2, 4})->stage, 0);
  EXPECT_FALSE(getStageAfter({9, 4}));
}

TEST_F(StageEndTest, OffersTheVideoThenAnExtraLifeThenNothing) {
  give(GameItemType::Life, 3);
  const int lives = owned(GameItemType::Life);
  play("stage test-course; wait 10");
  die(), die();
  // The reference keeps the button alive after its popup has gone, as it is pressed again later.
  const RefPtr spendLife(&onTop<engine::Button>("btnTryagain"));
  play("tap btnWatch; until buttons +adClose");
  // Calls the button's handler directly, since a tap would land on the ad that covers it.
  spendLife->releaseUpEvent();
  play("until buttons -adClose; wait 3; expect top TryAgainDialog1");
  spendLife->releaseUpEvent();  // in the moment after the video has paid
  play("until top Game; until lives 1 2");
  EXPECT_EQ(owned(GameItemType::Life), lives);

  die();
  play("expect top TryAgainDialog2; tap btnTryagain; expect lives 1; expect result playing");
  EXPECT_EQ(owned(GameItemType::Life), lives - 1);
  die();
  play("expect result lost; until layers Game,FailureDialog");
}

TEST_F(StageEndTest, AnAdLeavesThePausePopupOnceAndNeverForAScreenThatHasGone) {
  engine::files::writeAtomically(sdk::remoteConfig::getServerFile(), R"({"show_interstitial_cards": true})");
  play("stage test-course; wait 10; tap pauseButton");
  // Held for the whole test, so that a new stage cannot be given the old one's address and pass
  // for it below.
  const RefPtr first(&stage());
  const RefPtr restart(&onTop<engine::Button>("btnRestart"));
  restart->releaseUpEvent();
  restart->releaseUpEvent();
  EXPECT_EQ(&stage(), first);
  play("until buttons +adClose; tap adClose; until top Game 10");
  EXPECT_NE(&stage(), first);

  play("wait 10; tap pauseButton; tap btnMenu; until buttons +adClose");
  // Takes the pause popup away under the open ad; closing the ad must then not lead to the menu.
  layers().popLayer();
  play("tap adClose; wait 60; expect layers Game");
}

}  // namespace
