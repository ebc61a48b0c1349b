#include "sdk/java/AdNatives.h"

#include "engine/threads/MainThread.h"
#include "game/services/Ads.h"

// These arrive on the Java side's thread, and hand their whole effect to the main one.

namespace admob = pelmora::admob;
using engine::mainThread::post;
using sdk::java::Boolean;
using sdk::java::Int;
using sdk::java::kTrue;

void Java_com_pelmora_AdmobHelper_nativeOnInitialized(void*, void*) { post(admob::onInitialized); }

void Java_com_pelmora_AdmobHelper_nativeOnBannerLoaded(void*, void*, Boolean loaded) {
  post([=] { admob::onBannerLoaded(loaded == kTrue); });
}

void Java_com_pelmora_AdmobHelper_nativeOnInterstitialLoaded(void*, void*, Int index, Boolean loaded) {
  post([=] { admob::onInterstititalLoaded(index, loaded == kTrue); });
}

void Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(void*, void*, Int index) {
  post([=] { admob::onInterstitialClosed(index); });
}

void Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(void*, void*, Int index, Boolean loaded) {
  post([=] { admob::onRewardedLoaded(index, loaded == kTrue); });
}

void Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(void*, void*, Int index, Int amount) {
  post([=] { admob::onRewardedClosed(index, amount); });
}
