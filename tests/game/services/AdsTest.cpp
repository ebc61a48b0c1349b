/*
 * Drives rewarded videos, banners and interstitials through the calls the game makes, and plays
 * the Java side by calling the native callbacks directly. A test starts the services, loads a
 * slot, shows it and ends the card; the answer comes back through a callback that the fixture
 * keeps in an optional, so that "not answered yet" differs from "not rewarded". Tests that switch
 * lockstep off get their notices from real threads and so must poll with waitUntil() instead of
 * counting ticks.
 */
#include <algorithm>

#include "ServicesTest.h"
#include "engine/threads/MainThread.h"
#include "engine/threads/Worker.h"
#include "engine/widgets/Widget.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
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
  // Needs the card on screen, since neither lookup is checked for null; showRewarded() waits for
  // it.
  static void tapClose() { tap(card()->findDescendant("adClose")->getWorldPosition()); }

  /// Keeps asking, since loads are dropped until the bridge is ready.
  static void loadRewarded() {
    ASSERT_TRUE(waitUntil([] {
      admob::loadRewarded(0);
      return admob::hasRewarded(0);
    }));
  }

  /// Loads slot 0, shows it, and runs until its card is up.
  void showRewarded() {
    // Clears the answer of an earlier show, which waitForReward() would otherwise take for this
    // one.
    _rewarded.reset();
    loadRewarded();
    admob::showRewarded(0, [this](bool rewarded) { _rewarded = rewarded; });
    // The callback must not run inside the call that shows the video.
    EXPECT_FALSE(_rewarded.has_value());
    ASSERT_TRUE(waitUntil(card));
  }
  bool waitForReward() {
    // Gives false both for an unrewarded end and for no answer in time, so callers check
    // has_value() as well.
    return waitUntil([this] { return _rewarded.has_value(); }) && *_rewarded;
  }

  std::optional<bool> _rewarded;
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndIsRewardedAcrossThreads) {
  engine::Worker::setLockstep(false);
  // One above the 1536 at which ADeviceShortOfMemoryIsAnsweredAtOnce expects a refusal, so the two
  // tests pin the limit from both sides.
  sdk::device::setMemorySize(1537);
  start();
  // The first ending does nothing and lets the video run out, which alone earns the reward; the
  // others cut it short by button, Back key or change of scene.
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
  // Suspended before the card comes, so closing the card must wake only what the card itself put
  // to sleep.
  frozenBefore->setSuspended(true);
  start();
  showRewarded();
  // The same spot is tapped under the card and again after it closes. One click in total shows
  // that the first tap was held back and that the second got through.
  tap({10, 10});
  EXPECT_FALSE(button->isRunning());
  tapClose();
  tap({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(frozenBefore->isSuspended());
}

TEST_F(AdsTest, BannersAndInterstitialsShowOnlyWhenSwitchedOnAcrossThreads) {
  engine::Worker::setLockstep(false);
  sdk::device::setMemorySize(1537);
  writeDataFile("remote_config_active.json", R"({"load_ad_ev": true})");
  start();
  Analytics::init();
  const auto reports = [](Analytics::AdLoad action) {
    return std::ranges::count(logged("load_ad_ev"), static_cast<int>(action),
                              [](const Value& report) { return report["load_ad_ev_action"].asInt(); });
  };
  // Also proves that the bridge is ready, so the loads below are not dropped.
  loadRewarded();

  for (const bool on : {false, true}) {
    const auto outcome = on ? Analytics::AdLoad::Loaded : Analytics::AdLoad::Failed;
    const auto before = reports(outcome);
    writeDataFile("remote_config.json",
                  JSONParser::toString(ValueMap{{"show_banner_cards", on}, {"show_interstitial_cards", on}}));
    admob::loadBanner();
    admob::loadInterstitial(1);
    // One report for the banner and one for the interstitial.
    ASSERT_TRUE(waitUntil([&] { return reports(outcome) == before + 2; }));

    admob::showBanner();
    EXPECT_EQ(scene()->getChild("adBanner") != nullptr, on);
    admob::hideBanner();
    EXPECT_EQ(scene()->getChild("adBanner"), nullptr);

    int closes = 0;
    admob::showInterstitial(1, [&] { ++closes; });
    // With nothing loaded the close callback runs inside the call, so the game is never left
    // waiting; a real card closes later, and only once.
    EXPECT_EQ(closes, on ? 0 : 1);
    EXPECT_TRUE(waitUntil([&] { return closes == 1; }));
    // The load that a failed show asks for must end before the switches change.
    if (!on) {
      ASSERT_TRUE(waitUntil([&] { return reports(outcome) == before + 3; }));
    }
  }
}

TEST_F(AdsTest, ADeviceShortOfMemoryIsAnsweredAtOnce) {
  sdk::device::setMemorySize(1536);
  start();
  admob::loadRewarded(0);
  run(3);
  admob::showRewarded(0, [this](bool rewarded) { _rewarded = rewarded; });
  // An empty optional does not equal false, so this demands an answer given during the call, with
  // no tick in between.
  EXPECT_EQ(_rewarded, false);
}

TEST_F(AdsTest, ClosesThatArriveBeforeATickPayOnceAndPayIfAnyOfThemDoes) {
  start();
  // Only an amount of exactly 1 pays: {0, 1, 0} pays once, while {0, 2} does not pay.
  const std::vector<std::vector<int>> cases = {{1}, {0}, {1, 0}, {0, 1, 0}, {0, 2}};
  for (const auto& amounts : cases) {
    int calls = 0;
    bool paid = false;
    loadRewarded();
    admob::showRewarded(0, [&](bool rewarded) {
      ++calls;
      paid = rewarded;
    });
    for (const int amount : amounts) Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(nullptr, nullptr, 0, amount);
    run(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(paid, std::ranges::count(amounts, 1) > 0) << testing::PrintToString(amounts);
    // The real card of this show still comes up after the forged closes, and must go before the
    // next round loads the slot.
    ASSERT_TRUE(waitUntil(card));
    tapClose();
    run(3);
  }
}

TEST_F(AdsTest, AFloodOfNoticesWaitsOnceForEachSlotAndLeavesTheNewestLoad) {
  start();
  loadRewarded();
  const std::size_t before = engine::mainThread::getMostWaiting();
  constexpr int kFlood = 100'000;
  for (int i = 0; i < kFlood; ++i) {
    const int index = i % 4 - 1;  // the two slots, and one stray on each side
    // Index and result both follow from i: slot 0 gets only odd values of i, hence "loaded", and
    // slot 1 only even ones, hence "failed".
    const bool loaded = i % 2;
    Java_com_pelmora_AdmobHelper_nativeOnInitialized(nullptr, nullptr);
    Java_com_pelmora_AdmobHelper_nativeOnBannerLoaded(nullptr, nullptr, loaded);
    Java_com_pelmora_AdmobHelper_nativeOnInterstitialLoaded(nullptr, nullptr, index, loaded);
    Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(nullptr, nullptr, index);
    Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(nullptr, nullptr, index, 0);
    Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(nullptr, nullptr, index, loaded);
  }
  // Each of the six for each of two slots, at most, beside what the game had waiting.
  EXPECT_LE(engine::mainThread::getMostWaiting(), before + 12);
  run();
  EXPECT_TRUE(admob::hasRewarded(0));
  EXPECT_FALSE(admob::hasRewarded(1)) << "its newest load failed";
}

TEST_F(AdsTest, StrayNotificationsDoNoHarm) {
  start();
  showRewarded();
  for (const int index : {-1, 2}) {
    Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(nullptr, nullptr, index, 1);
    Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(nullptr, nullptr, index, 1);
    Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(nullptr, nullptr, index);
  }
  // A result of 2 for a valid slot must not count as loaded.
  Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(nullptr, nullptr, 1, 2);
  run();
  EXPECT_FALSE(_rewarded.has_value());
  EXPECT_FALSE(admob::hasRewarded(1));
}

}  // namespace
