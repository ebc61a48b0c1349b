/*
 * Launches the game application and follows it from the title to what comes next, for a new player
 * and for a returning one. What makes a player a returning one is written to the settings and the
 * save before onLaunch(), so that order matters.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "game/app/GameApplication.h"
#include "game/app/StartLayer.h"
#include "game/data/Milestones.h"
#include "game/data/SaveManager.h"
#include "game/services/DeviceServices.h"
#include "game/ui/LayerManager.h"
#include "sdk/device/Device.h"
#include "support/EngineTest.h"

namespace {

class GameApplicationTest : public EngineTest {
 protected:
  static std::string top() { return layers().getTopLayer()->getSceneName(); }

  static void tapThroughTheTitle() {
    // The title must be the top layer when this is called. A failed ASSERT leaves this helper but
    // not the test that called it.
    const auto* title = dynamic_cast<StartLayer*>(layers().getTopLayer());
    ASSERT_TRUE(runUntil([title] { return title->isReady(); }));
    tap({100, 100});
  }

  static bool isTitleMusicPlaying() {
    // A playback at volume 0 counts as silence.
    return std::ranges::any_of(engine::audio::getPlaybacks(),
                               [](const auto& sound) { return sound.file == "bgm0.mp3" && sound.volume > 0; });
  }

  GameApplication _application;
};

TEST_F(GameApplicationTest, ANewPlayerGetsGoldAndIsTakenToTheFirstStage) {
  // The height is held at 720, so the width becomes 2340 * 720 / 1080 = 1560.
  director().getView().setFrameSize({2340, 1080});
  _application.onLaunch();
  EXPECT_EQ(engine::winSize(), (Size{1560, 720}));
  EXPECT_TRUE(isTitleMusicPlaying());
  touch(engine::TouchPhase::Began, {100, 100});  // too early
  touch(engine::TouchPhase::Ended, {100, 100});
  ASSERT_EQ(top(), "Start");

  tapThroughTheTitle();
  EXPECT_EQ(SaveManager::_singleton->getInt(SaveKey::Gold), 5000);
  EXPECT_EQ(top(), "Loading");
  EXPECT_TRUE(runUntil([] { return !isTitleMusicPlaying(); }));
}

TEST_F(GameApplicationTest, PromotesTheBuiltInGameUntilTheServiceNamesAnother) {
  _application.onLaunch();
  pelmora::common::showMoreAppInStore();
  // Has to stop the test before back(), which needs a list that is not empty.
  ASSERT_FALSE(sdk::device::getOpenedUrls().empty());
  EXPECT_TRUE(sdk::device::getOpenedUrls().back().ends_with("=com.game.harp.chime.cards"));
}

TEST_F(GameApplicationTest, AReturningPlayerKeepsAnEmptyPurseAndSilence) {
  Milestones::setTutorialLevel(Milestones::kSkipped);
  engine::settings::setFloat("music_volume", 0);
  SaveManager::_singleton->init();
  // A purse of 0 must stay 0 and not be taken for that of a new player, who gets 5000.
  SaveManager::_singleton->setInt(SaveKey::Gold, 0);
  director().getView().setFrameSize({1800, 1000});
  _application.onLaunch();
  EXPECT_EQ(director().getView().getResolutionPolicy(), engine::ResolutionPolicy::FixedWidth);
  EXPECT_FALSE(isTitleMusicPlaying());

  _application.onBackground();
  run(100);
  _application.onForeground();
  tapThroughTheTitle();
  EXPECT_EQ(layers().getLayers().front()->getName(), "Common");
  EXPECT_EQ(SaveManager::_singleton->getInt(SaveKey::Gold), 0);
}

}  // namespace
