#include "sdk/java/AdNatives.h"

#include <deque>
#include <iterator>

#include "BuildSettings.h"
#include "engine/base/Immortal.h"
#include "game/services/AdNotice.h"
#include "game/services/Ads.h"

// These arrive on the Java side's thread, and hand their whole effect to the main one. A bridge may call them far
// faster than the ticks drain them, so each kind of notice for each slot waits there once at most.

namespace admob = pelmora::admob;
using sdk::java::Boolean;
using sdk::java::Int;
using sdk::java::kTrue;

namespace {

/// A second close of a slot before the first is handled repeats it, for a slot shows one ad at a time. Should either
/// of them pay, the one that stands for both does.
int paying(int waiting, int newer) { return waiting == admob::kFullReward ? waiting : newer; }

/// One notice for each slot. An index that is no slot is dropped here, as the game would ignore it.
struct SlotNotices {
  SlotNotices(std::size_t slots, AdNotice::Handler handler, AdNotice::Join join) {
    for (std::size_t slot = 0; slot < slots; ++slot) notices.emplace_back(handler, static_cast<int>(slot), join);
  }
  void send(Int slot, int value) {
    if (slot >= 0 && slot < std::ssize(notices)) notices[slot].send(value);
  }
  std::deque<AdNotice> notices;  // which never moves them, as their posts point at them
};

/// Never freed, as the Java side's threads may outlive the game.
struct Notices {
  static constexpr std::size_t kInterstitials = std::size(build::kInterstitialUnits);
  static constexpr std::size_t kRewardeds = std::size(build::kRewardedUnits);

  AdNotice initialized{[](int, int) { admob::onInitialized(); }, 0, AdNotice::newest};
  AdNotice bannerLoaded{[](int, int loaded) { admob::onBannerLoaded(loaded == kTrue); }, 0, AdNotice::newest};
  SlotNotices interstitialLoaded{kInterstitials,
                                 [](int slot, int loaded) { admob::onInterstititalLoaded(slot, loaded == kTrue); },
                                 AdNotice::newest};
  SlotNotices interstitialClosed{kInterstitials, [](int slot, int) { admob::onInterstitialClosed(slot); },
                                 AdNotice::newest};
  SlotNotices rewardedLoaded{kRewardeds, [](int slot, int loaded) { admob::onRewardedLoaded(slot, loaded == kTrue); },
                             AdNotice::newest};
  SlotNotices rewardedClosed{kRewardeds, admob::onRewardedClosed, paying};
};
Notices& notices() { return engine::immortal<Notices>(); }

}  // namespace

void Java_com_pelmora_AdmobHelper_nativeOnInitialized(void*, void*) { notices().initialized.send(0); }

void Java_com_pelmora_AdmobHelper_nativeOnBannerLoaded(void*, void*, Boolean loaded) {
  notices().bannerLoaded.send(loaded);
}

void Java_com_pelmora_AdmobHelper_nativeOnInterstitialLoaded(void*, void*, Int index, Boolean loaded) {
  notices().interstitialLoaded.send(index, loaded);
}

void Java_com_pelmora_AdmobHelper_nativeOnInterstitialClosed(void*, void*, Int index) {
  notices().interstitialClosed.send(index, 0);
}

void Java_com_pelmora_AdmobHelper_nativeOnRewardedLoaded(void*, void*, Int index, Boolean loaded) {
  notices().rewardedLoaded.send(index, loaded);
}

void Java_com_pelmora_AdmobHelper_nativeOnRewardedClosed(void*, void*, Int index, Int amount) {
  notices().rewardedClosed.send(index, amount);
}
