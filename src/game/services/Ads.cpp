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
constexpr int kFullReward = 1;
// Where a build has four interstitial slots, the last stands in for the one before it.
constexpr int kPairedSlot = 2;
constexpr int kSpareSlot = 3;

bool enableAdmob = false;
bool admobInitialized = false;
bool adBeforeResult = false;

AdStatus bannerStatus = AdStatus::None;
bool isBannerLoaded = false;  // and not shown since
bool isBannerShown = false;

AdSlots interstitials("Interstitial", AdType::Interstitial);
AdSlots rewardeds("Rewarded", AdType::Rewarded);

/// Kept while an ad shows. They may hold nodes, which must not be freed after the engine has gone.
struct Callbacks {
  std::function<void()> interstitial;
  std::function<void(bool)> rewarded;
};
Callbacks& kept() { return engine::immortal<Callbacks>(); }

void initBanner() {
  bannerStatus = AdStatus::Idle;
  callBridge("initBanner", {build::kBannerUnit});
  Analytics::Event::loadAd(AdType::Banner, AdLoad::Initialised);
}

}  // namespace

void init() {
  FireUtils::RemoteConfig::setDefaults({{"enable_admob", true}, {"show_ad_before_result", true}});
  adBeforeResult = FireUtils::RemoteConfig::getBool("show_ad_before_result", false);
  enableAdmob = FireUtils::RemoteConfig::getBool("enable_admob", false) && common::getDeviceMemorySize() > kLowMemory;
  if (enableAdmob) callBridge("init");
}

void onInitialized() {
  admobInitialized = true;
  initBanner();
  interstitials.init(build::kInterstitialUnits);
  rewardeds.init(build::kRewardedUnits);
}

void setTestDeviceIds(const std::vector<std::string>& ids) {
  callBridge("setTestDeviceIds", {engine::Value(engine::ValueVector(ids.begin(), ids.end()))});
}

bool showAdBeforeResult() { return adBeforeResult; }

void loadBanner() {
  if (bannerStatus == AdStatus::None || bannerStatus == AdStatus::Loading || isBannerLoaded) return;
  bannerStatus = AdStatus::Loading;
  callBridge("loadBanner");
  Analytics::Event::loadAd(AdType::Banner, AdLoad::Requested);
}

void onBannerLoaded(bool loaded) {
  bannerStatus = loaded ? AdStatus::Loaded : AdStatus::Idle;
  if (loaded) isBannerLoaded = true;
  Analytics::Event::loadAd(AdType::Banner, loaded ? AdLoad::Loaded : AdLoad::Failed);
}

void showBanner() {
  if (!enableAdmob || bannerStatus != AdStatus::Loaded || isBannerShown) return;
  bannerStatus = AdStatus::Showing;
  isBannerShown = true;
  isBannerLoaded = false;
  callBridge("showBanner");
}

void hideBanner() {
  if (!isBannerShown) return;
  bannerStatus = AdStatus::Loaded;
  isBannerShown = false;
  callBridge("hideBanner");
}

void loadInterstitial(int index) {
  if (interstitials.load(index) && index == kPairedSlot) interstitials.load(kSpareSlot);
}

void onInterstititalLoaded(int index, bool loaded) { interstitials.onLoaded(index, loaded); }

void showInterstitial(int index, std::function<void()> callback) {
  if (enableAdmob && (interstitials.show(index) || (index == kPairedSlot && interstitials.show(kSpareSlot)))) {
    kept().interstitial = std::move(callback);
    return Analytics::Event::showAd(AdType::Interstitial, AdShow::Shown);
  }
  if (callback) callback();
  if (!admobInitialized) return;
  if (enableAdmob) {
    loadInterstitial(index);
    if (index == kPairedSlot) loadInterstitial(kSpareSlot);
  }
  Analytics::Event::showAd(AdType::Interstitial, AdShow::NotShown);
}

void onInterstitialClosed(int index) {
  if (!interstitials.onClosed(index)) return;
  loadInterstitial(index);
  if (index == kPairedSlot) loadInterstitial(kSpareSlot);
  if (index == kSpareSlot) loadInterstitial(kPairedSlot);
  if (const auto callback = std::exchange(kept().interstitial, {})) callback();
}

void loadRewarded(int index) { rewardeds.load(index); }

void onRewardedLoaded(int index, bool loaded) { rewardeds.onLoaded(index, loaded); }

bool hasRewarded(int index) { return rewardeds.getStatus(index) == AdStatus::Loaded; }

void showRewarded(int index, std::function<void(bool)> callback) {
  if (rewardeds.show(index)) {
    kept().rewarded = std::move(callback);
    return;
  }
  if (callback) callback(false);
  loadRewarded(index);
}

void onRewardedClosed(int index, int amount) {
  if (!rewardeds.onClosed(index)) return;
  loadRewarded(index);
  if (const auto callback = std::exchange(kept().rewarded, {})) callback(amount == kFullReward);
}

}  // namespace pelmora::admob
