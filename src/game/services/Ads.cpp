/*
 * Decides when banners, interstitials and rewarded videos are loaded and shown, and runs the
 * game's callbacks around them. init reads the switches and starts the bridge; onInitialized then
 * creates the slots, and loads asked for before that do nothing. A full-screen show that finds a
 * loaded ad keeps its callback until the close, which first asks for the next ad and then runs the
 * callback. One callback is kept for each kind of ad, not for each slot.
 */
#include "game/services/Ads.h"

#include <utility>

#include "BuildSettings.h"
#include "engine/base/Immortal.h"
#include "game/services/AdSlots.h"
#include "game/services/DeviceServices.h"
#include "game/services/FireUtils.h"

namespace pelmora::admob {
namespace {

using AdLoad = Analytics::AdLoad;
using AdShow = Analytics::AdShow;
using AdType = Analytics::AdType;

constexpr int kLowMemory = 1536;  // megabytes; a device needs more than this for ads
// Where a build has four interstitial slots, the last stands in for the one before it.
constexpr int kPairedSlot = 2;
constexpr int kSpareSlot = 3;

bool enableAdmob = false;
bool admobInitialized = false;
bool _showAdBeforeResult = false;

AdStatus _bannerStatus = AdStatus::None;
bool _isBannerLoaded = false;  // and not shown since
bool _isBannerShown = false;

AdSlots _interstitials("Interstitial", AdType::Interstitial);
AdSlots _rewardeds("Rewarded", AdType::Rewarded);

/// Kept while an ad shows. They may hold nodes, which must not be freed after the engine has gone.
struct Callbacks {
  std::function<void()> _showInterstitialCallback;
  std::function<void(bool)> _showRewardedCallback;
};
Callbacks& kept() { return engine::immortal<Callbacks>(); }

void initBanner() {
  _bannerStatus = AdStatus::Idle;
  callBridge("initBanner", {build::kBannerUnit});
  Analytics::Event::loadAd(AdType::Banner, AdLoad::Initialised);
}

}  // namespace

void init() {
  FireUtils::RemoteConfig::setDefaults({{"enable_admob", true}, {"show_ad_before_result", true}});
  // The defaults just set count only when remote configuration is ready. Without it getBool
  // returns the false given here, so both switches are off and the bridge is not started.
  _showAdBeforeResult = FireUtils::RemoteConfig::getBool("show_ad_before_result", false);
  enableAdmob = FireUtils::RemoteConfig::getBool("enable_admob", false) && common::getDeviceMemorySize() > kLowMemory;
  if (enableAdmob) callBridge("init");
}

void onInitialized() {
  admobInitialized = true;
  initBanner();
  _interstitials.init(build::kInterstitialUnits);
  _rewardeds.init(build::kRewardedUnits);
}

void setTestDeviceIds(const std::vector<std::string>& ids) {
  callBridge("setTestDeviceIds", {engine::Value(engine::ValueVector(ids.begin(), ids.end()))});
}

bool showAdBeforeResult() { return _showAdBeforeResult; }

void loadBanner() {
  // A banner that has loaded and not been shown is kept rather than asked for again. showBanner
  // clears _isBannerLoaded, which lets the next load through.
  if (_bannerStatus == AdStatus::None || _bannerStatus == AdStatus::Loading || _isBannerLoaded) return;
  _bannerStatus = AdStatus::Loading;
  callBridge("loadBanner");
  Analytics::Event::loadAd(AdType::Banner, AdLoad::Requested);
}

void onBannerLoaded(bool loaded) {
  _bannerStatus = loaded ? AdStatus::Loaded : AdStatus::Idle;
  if (loaded) _isBannerLoaded = true;
  Analytics::Event::loadAd(AdType::Banner, loaded ? AdLoad::Loaded : AdLoad::Failed);
}

void showBanner() {
  if (!enableAdmob || _bannerStatus != AdStatus::Loaded || _isBannerShown) return;
  _bannerStatus = AdStatus::Showing;
  _isBannerShown = true;
  _isBannerLoaded = false;
  callBridge("showBanner");
}

void hideBanner() {
  if (!_isBannerShown) return;
  // A hidden banner counts as loaded, so showBanner can bring it back without another load.
  _bannerStatus = AdStatus::Loaded;
  _isBannerShown = false;
  callBridge("hideBanner");
}

void loadInterstitial(int index) {
  // The spare follows only when the paired slot accepts its load. With slot 2 idle, a call for 2
  // also tries 3; with slot 2 already loaded, it touches neither.
  if (_interstitials.load(index) && index == kPairedSlot) _interstitials.load(kSpareSlot);
}

void onInterstititalLoaded(int index, bool loaded) { _interstitials.onLoaded(index, loaded); }

void showInterstitial(int index, std::function<void()> callback) {
  // The spare is tried only after the paired slot has failed to show, so one call shows one ad at
  // most.
  if (enableAdmob && (_interstitials.show(index) || (index == kPairedSlot && _interstitials.show(kSpareSlot)))) {
    kept()._showInterstitialCallback = std::move(callback);
    return Analytics::Event::showAd(AdType::Interstitial, AdShow::Shown);
  }
  // With nothing to show, the game goes on first, and the load that follows is for a later call.
  if (callback) callback();
  if (!admobInitialized) return;
  if (enableAdmob) {
    loadInterstitial(index);
    // Needed for when slot 2 is already loading and refuses, as loadInterstitial then leaves the
    // spare alone.
    if (index == kPairedSlot) loadInterstitial(kSpareSlot);
  }
  Analytics::Event::showAd(AdType::Interstitial, AdShow::NotShown);
}

void onInterstitialClosed(int index) {
  if (!_interstitials.onClosed(index)) return;
  // Whichever of the pair has closed, both are asked for. A slot that is not idle refuses, so the
  // overlapping calls send no second request.
  loadInterstitial(index);
  if (index == kPairedSlot) loadInterstitial(kSpareSlot);
  if (index == kSpareSlot) loadInterstitial(kPairedSlot);
  // The kept callback is emptied before it runs, so it may show another ad and store a new
  // callback without losing it, and a repeated close finds nothing to run.
  if (const auto callback = std::exchange(kept()._showInterstitialCallback, {})) callback();
}

void loadRewarded(int index) { _rewardeds.load(index); }

void onRewardedLoaded(int index, bool loaded) { _rewardeds.onLoaded(index, loaded); }

bool hasRewarded(int index) { return _rewardeds.getStatus(index) == AdStatus::Loaded; }

void showRewarded(int index, std::function<void(bool)> callback) {
  if (_rewardeds.show(index)) {
    kept()._showRewardedCallback = std::move(callback);
    return;
  }
  if (callback) callback(false);
  loadRewarded(index);
}

void onRewardedClosed(int index, int amount) {
  if (!_rewardeds.onClosed(index)) return;
  loadRewarded(index);
  if (const auto callback = std::exchange(kept()._showRewardedCallback, {})) callback(amount == kFullReward);
}

}  // namespace pelmora::admob
