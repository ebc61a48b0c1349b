#include "ServicesTest.h"
#include "engine/threads/Worker.h"
#include "engine/widgets/Widget.h"
#include "game/services/Ads.h"
#include "game/services/FireUtils.h"
#include "sdk/device/Device.h"
#include "sdk/java/AdNatives.h"

namespace admob = pelmora::admob;

namespace {

class AdsTest : public ServicesTest {
 protected:
  static void start() {
    FireUtils::init();
    admob::init();
    run(3);
  }
  static Node* card() { return scene()->getChild("adCard"); }
  static void tapClose() { tap(card()->findDescendant("adClose")->getWorldPosition()); }

  /// Loads slot 0, shows it, and runs until its card is up.
  void showRewarded() {
    _rewarded.reset();
    ASSERT_TRUE(waitUntil([] {
      admob::loadRewarded(0);
      return admob::hasRewarded(0);
    }));
    admob::showRewarded(0, [this](bool rewarded) { _rewarded = rewarded; });
    EXPECT_FALSE(_rewarded.has_value());
    ASSERT_TRUE(waitUntil(card));
  }
  bool waitForReward() {
    return waitUntil([this] { return _rewarded.has_value(); }) && *_rewarded;
  }

  std::optional<bool> _rewarded;
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndIsRewardedAcrossThreads) {
  engine::Worker::setLockstep(false);
  sdk::device::setMemorySize(1537);
  start();
  const std::pair<std::function<void()>, bool> endings[] = {
      {[] {}, true},
      {tapClose, false},
      {[] { director().getInput().postKey(engine::Key::Back, false); }, false},
      {[] { director().runScene(create<engine::Scene>()); }, false},
  };
  for (const auto& [end, rewarded] : endings) {
    showRewarded();
    end();
    EXPECT_EQ(waitForReward(), rewarded);
    EXPECT_TRUE(_rewarded.has_value());
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(waitUntil([] { return admob::hasRewarded(0); })) << "a closed slot loads again by itself";
  }
}

TEST_F(AdsTest, TheGameStandsStillUnderACard) {
  int clicks = 0;
  auto* button = scene()->createChild<engine::Widget>(Size{200, 200});
  button->setOnClick([&] { ++clicks; });
  auto* frozenBefore = scene()->createChild<Node>();
  frozenBefore->setSuspended(true);
  start();
  showRewarded();
  tap({10, 10});
  EXPECT_FALSE(button->isRunning());
  tapClose();
  tap({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(frozenBefore->isSuspended());
}

TEST_F(AdsTest, BannersAndInterstitialsShowOnlyWhenSwitchedOn) {
  start();
  for (const bool on : {false, true}) {
    writeDataFile("remote_config.json",
                  JSONParser::toString(ValueMap{{"show_banner_cards", on}, {"show_interstitial_cards", on}}));
    admob::loadBanner();
    admob::loadInterstitial(1);
    run(3);
    admob::showBanner();
    EXPECT_EQ(scene()->getChild("adBanner") != nullptr, on);
    admob::hideBanner();
    EXPECT_EQ(scene()->getChild("adBanner"), nullptr);

    int closes = 0;
    admob::showInterstitial(1, [&] { ++closes; });
    EXPECT_EQ(closes, on ? 0 : 1);
    runSeconds(5);
    EXPECT_EQ(closes, 1);
  }
}

TEST_F(AdsTest, ADeviceShortOfMemoryIsAnsweredAtOnce) {
  sdk::device::setMemorySize(1536);
  start();
  admob::loadRewarded(0);
  run(3);
  admob::showRewarded(0, [this](bool rewarded) { _rewarded = rewarded; });
  EXPECT_EQ(_rewarded, false);
}

TEST_F(AdsTest, StrayNotificationsDoNoHarm) {
  start();
  showRewarded();
  for (const int index : {-1, 2}) {
    Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(nullptr, nullptr, index, 1);
    Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(nullptr, nullptr, index, 1);
    Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(nullptr, nullptr, index);
  }
  Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(nullptr, nullptr, 1, 2);
  run();
  EXPECT_FALSE(_rewarded.has_value());
  EXPECT_FALSE(admob::hasRewarded(1));
}

}  // namespace
