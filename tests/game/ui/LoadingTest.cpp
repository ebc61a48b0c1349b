/*
 * Runs loading screens to their end and checks which sprite frames are in the cache afterwards,
 * and at what density. One helper does the running and holds the rules common to all loads: the
 * bar never goes back, it ends full, and the completion callback comes exactly once. The tests
 * vary the kind of load, the drawn size in the middle of it, the tutorial level and the files on
 * disk.
 */
#include "ScreenTest.h"
#include "game/core/SearchPaths.h"
#include "game/data/Milestones.h"
#include "game/stages/StageManager.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingLayer.h"

namespace {

class LoadingTest : public ScreenTest {
 protected:
  /// Runs a loading screen to its end, checking that its bar never goes back, and plays `meanwhile` after that many
  /// ticks.
  static void load(LoadingType type, int ticks = -1, const std::function<void()>& meanwhile = {}) {
    int completions = 0;
    LoadingLayer::show(type, [&] { ++completions; });
    const Loading* loading = nullptr;
    for (Node* child : layers().getTopLayer()->getChildren()) {
      if (!loading) loading = dynamic_cast<Loading*>(child);
    }
    float progress = 0;
    ASSERT_TRUE(runUntil([&] {
      // With the default of -1 the counter only moves further from zero, so the empty function is
      // never called. A count of 0 calls it at the first check.
      if (ticks-- == 0) meanwhile();
      EXPECT_GE(loading->getProgress(), progress);
      progress = loading->getProgress();
      return completions > 0;
    }));
    // The counter falls below zero only at the check that calls `meanwhile`. With 2 ticks that is
    // the third check; a load over after two leaves 0 and fails here.
    EXPECT_LT(ticks, 0) << "it was over sooner";
    // Gives a second, mistaken completion the time to show itself in the count.
    run(10);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(completions, 1);
  }

  static bool hasFrame(const char* name) { return engine::SpriteFrameCache::get().findFrame(name); }
};

TEST_F(LoadingTest, SwapsTheMenusForTheStageAndBack) {
  StageManager::_singleton->currentStage = 2;
  // The menus come twice, so that the last load must both drop the stage's tiles and bring back
  // the menu frames that the stage had dropped.
  for (const LoadingType type : {LoadingType::Menu, LoadingType::Game, LoadingType::Menu}) {
    load(type);
    EXPECT_TRUE(hasFrame("panel"));
    EXPECT_EQ(hasFrame("inventory_bg_skin_1"), type == LoadingType::Menu);
    EXPECT_EQ(hasFrame("../images/1x/tiles_1"), type == LoadingType::Game);
  }
}

TEST_F(LoadingTest, TakesTheSheetsForTheScreenThatItEndsOn) {
  StageManager::_singleton->currentStage = 2;
  const engine::View& view = director().getView();  // of 1280x720
  // At every step: the map read, the pictures decoding, the sheets read, the sounds and the skeletons.
  for (const int ticks : {0, 1, 2, 3, 4, 5, 6}) {
    // The density follows the width, 1920 / 1280 = 1.5. As the sizes alternate, each load after
    // the first starts from the other density and has to change it midway.
    for (const auto& [screen, density] : {std::pair{Size{1920, 1080}, 1.5f}, {Size{1280, 720}, 1.0f}}) {
      load(LoadingType::Game, ticks, [&view, size = screen] { followDrawnSize(view, size); });
      run(10);
      for (const char* frame : {"panel", "../images/1x/tiles_1"}) {
        EXPECT_EQ(engine::SpriteFrameCache::get().findFrame(frame)->getDensity(), density)
            << frame << " after " << ticks << " ticks on " << screen.width;
      }
    }
  }
}

TEST_F(LoadingTest, LoadsTheLessonsOnlyWhileTheTutorialLasts) {
  for (const auto& [level, isLoaded] : {std::pair{Milestones::kNotStarted, true},
                                        {Milestones::kItemsBought, true},
                                        {Milestones::kFinished, false},
                                        {Milestones::kSkipped, false}}) {
    // Set before both kinds of load, as either must take the lesson pictures in or leave them out
    // by this level.
    Milestones::setTutorialLevel(level);
    for (const LoadingType type : {LoadingType::Menu, LoadingType::Game}) {
      load(type);
      EXPECT_EQ(hasFrame("talk_tuto"), isLoaded) << level;
    }
  }
}

TEST_F(LoadingTest, FinishesWithNothingToLoadAndADamagedMap) {
  writeAsset("configs/resources.json",
             R"({"game": {"images": ["absent"], "sounds": ["absent"], "spines": ["absent"]}})");
  writeAsset("maps/1-1.tmx", "<map");
  // The checks are those inside load(): missing resources and a cut-off map must still fill the
  // bar and complete once.
  load(LoadingType::Menu);
  load(LoadingType::Game);
}

}  // namespace
