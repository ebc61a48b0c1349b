#include "ScreenTest.h"
#include "game/data/Milestones.h"
#include "game/stages/StageManager.h"
#include "game/ui/Loading.h"
#include "game/ui/LoadingLayer.h"

namespace {

class LoadingTest : public ScreenTest {
 protected:
  /// Runs a loading screen to its end, checking that its bar never goes back.
  static void load(LoadingType type) {
    int completions = 0;
    LoadingLayer::show(type, [&] { ++completions; });
    const Loading* loading = nullptr;
    for (Node* child : layers().getTopLayer()->getChildren()) {
      if (!loading) loading = dynamic_cast<Loading*>(child);
    }
    float progress = 0;
    ASSERT_TRUE(runUntil([&] {
      EXPECT_GE(loading->getProgress(), progress);
      progress = loading->getProgress();
      return completions > 0;
    }));
    run(10);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(completions, 1);
  }

  static bool hasFrame(const char* name) { return engine::SpriteFrameCache::get().findFrame(name); }
};

TEST_F(LoadingTest, SwapsTheMenusForTheStageAndBack) {
  StageManager::_singleton->currentStage = 2;
  for (const LoadingType type : {LoadingType::Menu, LoadingType::Game, LoadingType::Menu}) {
    load(type);
    EXPECT_TRUE(hasFrame("panel"));
    EXPECT_EQ(hasFrame("inventory_bg_skin_1"), type == LoadingType::Menu);
    EXPECT_EQ(hasFrame("../images/1x/tiles_1"), type == LoadingType::Game);
  }
}

TEST_F(LoadingTest, LoadsTheLessonsOnlyWhileTheTutorialLasts) {
  for (const auto& [level, isLoaded] : {std::pair{Milestones::kNotStarted, true},
                                        {Milestones::kItemsBought, true},
                                        {Milestones::kFinished, false},
                                        {Milestones::kSkipped, false}}) {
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
  load(LoadingType::Menu);
  load(LoadingType::Game);
}

}  // namespace
