#pragma once

#include <functional>
#include <string>
#include <vector>

/// One banner, and numbered slots of interstitials and rewarded videos. Main thread only.
///
/// A show never waits: with nothing loaded, its callback runs at once. Otherwise the callback runs when the ad closes,
/// which may be after its screen has gone, so it should hold a RefPtr and check isRemoved().
namespace pelmora::admob {

enum class AdStatus { None, Idle, Loading, Loaded, Showing };

/// The amount of a rewarded video's close that earns its reward.
inline constexpr int kFullReward = 1;

/// Comes after FireUtils::init(). Ads stay off when remote configuration says so or the device is short of memory.
void init();
void setTestDeviceIds(const std::vector<std::string>& ids);
/// Whether an interstitial comes before a stage's result.
bool showAdBeforeResult();

void loadBanner();
void showBanner();
void hideBanner();

void loadInterstitial(int index);
void showInterstitial(int index, std::function<void()> callback = {});

void loadRewarded(int index);
bool hasRewarded(int index);
void showRewarded(int index, std::function<void(bool rewarded)> callback);

/// What the Java side reports, once it has reached the main thread. An index that is no slot is ignored.
void onInitialized();
void onBannerLoaded(bool loaded);
void onInterstititalLoaded(int index, bool loaded);
void onInterstitialClosed(int index);
void onRewardedLoaded(int index, bool loaded);
void onRewardedClosed(int index, int amount);

}  // namespace pelmora::admob
