/*
 * Looks up a bridge method by name and runs it with its slot number. Loading answers from the
 * "java" worker through the native functions. Showing an ad first goes to the main thread, which
 * adds a card over the scene; when the card closes, its result travels back to the worker and from
 * there to the native function.
 */
#include "sdk/java/AdBridge.h"

#include <functional>
#include <map>

#include "engine/threads/MainThread.h"
#include "engine/threads/Worker.h"
#include "sdk/FlatJson.h"
#include "sdk/cloud/RemoteConfig.h"
#include "sdk/java/AdCard.h"
#include "sdk/java/AdNatives.h"
#include "sdk/java/Overlay.h"

namespace sdk::java {
namespace {

void onJavaThread(std::function<void()> task) { engine::Worker::named("java").enqueue(std::move(task)); }

// Reads the file anew at each load, past the fetched and activated values, so an edited switch
// counts from the next load on.
bool isSwitchedOn(const char* cards) { return readFlatJson(remoteConfig::getServerFile())[cards].asBool(); }

/// In the next tick, when the caller has finished with the scene.
void showCard(AdCard::Kind kind, std::function<void(bool watched)> report) {
  // The card closes on the main thread, so the report is wrapped to run on the worker like the
  // other answers.
  const auto onClosed = [report = std::move(report)](bool watched) { onJavaThread([=] { report(watched); }); };
  engine::mainThread::post([=] {
    // A card that could not be added is reported as closed and unwatched, so the game still gets
    // its answer.
    if (!addOverlay(engine::create<AdCard>(kind, onClosed), OverlayDepth::Card)) onClosed(false);
  });
}

void init(int) {
  onJavaThread([] { Java_com_pelmora_AdmobHelper_nativeOnInitialized(nullptr, nullptr); });
}

void loadBanner(int) {
  onJavaThread(
      [] { Java_com_pelmora_AdmobHelper_nativeOnBannerLoaded(nullptr, nullptr, isSwitchedOn("show_banner_cards")); });
}

void loadInterstitial(int slot) {
  onJavaThread([slot] {
    Java_com_pelmora_AdmobHelper_nativeOnInterstitialLoaded(nullptr, nullptr, slot,
                                                            isSwitchedOn("show_interstitial_cards"));
  });
}

void showInterstitial(int slot) {
  showCard(AdCard::Kind::Interstitial,
           [slot](bool) { Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(nullptr, nullptr, slot); });
}

void loadRewarded(int slot) {
  onJavaThread([slot] { Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(nullptr, nullptr, slot, kTrue); });
}

void showRewarded(int slot) {
  showCard(AdCard::Kind::Rewarded, [slot](bool watched) {
    // This is 1 only when the countdown ran out; a card closed early or never shown gives 0.
    Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(nullptr, nullptr, slot, watched ? 1 : 0);
  });
}

/// Unit ids and test devices mean nothing to cards.
void ignore(int) {}

}  // namespace

bool callAdBridge(const std::string& method, int slot) {
  static const std::map<std::string, void (*)(int)> kMethods = {
      {"init", init},
      {"setTestDeviceIds", ignore},
      {"initBanner", ignore},
      {"loadBanner", loadBanner},
      {"showBanner", [](int) { showBannerCard(); }},
      {"hideBanner", [](int) { hideBannerCard(); }},
      {"initInterstitials", ignore},
      {"loadInterstitial", loadInterstitial},
      {"showInterstitial", showInterstitial},
      {"initRewardeds", ignore},
      {"loadRewarded", loadRewarded},
      {"showRewarded", showRewarded},
  };
  const auto found = kMethods.find(method);
  if (found != kMethods.end()) found->second(slot);
  // Methods that are ignored count as found, so only a name outside the table gives false.
  return found != kMethods.end();
}

}  // namespace sdk::java
