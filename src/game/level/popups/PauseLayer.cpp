/*
 * Runs the popup over a paused stage. Resuming closes it at once, whereas restart and quit go
 * through leaveAfterAd(), which sets _leaving, asks for an interstitial and does the rest in its
 * callback. From then on all three choices return without acting, and so does the back key, which
 * goes through resume().
 */
#include "game/level/popups/PauseLayer.h"

#include "engine/widgets/Button.h"
#include "game/core/BroadcastEvent.h"
#include "game/level/AdSlot.h"
#include "game/level/StageLauncher.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"
#include "game/ui/Navigation.h"
#include "game/ui/VolumeSwitch.h"

bool PauseLayer::init(std::function<void()> onRestart) {
  if (!BaseLayer::init()) return false;
  _restartCallback = std::move(onRestart);
  onClick("btnResume", [this] { resume(); });
  onClick("btnRestart", [this] { restart(); });
  onClick("btnMenu", [this] { quit(); });
  const auto announce = [] { broadcast(events::kUpdateSound); };
  ui::wireVolumeSwitch(require<engine::Button>("btnSound"), ui::Volume::Sound, "pause", announce);
  ui::wireVolumeSwitch(require<engine::Button>("btnMusic"), ui::Volume::Music, "pause", announce);
  return true;
}

bool PauseLayer::onBackPressed() {
  resume();
  return true;
}

void PauseLayer::resume() {
  if (_leaving) return;
  Analytics::Event::exitPause("Resume");
  layers().popLayer();
}

void PauseLayer::restart() {
  if (_leaving) return;
  leaveAfterAd([this] {
    Analytics::Event::exitPause("Restart");
    if (_restartCallback) _restartCallback();
    launchStage();
  });
}

void PauseLayer::quit() {
  if (_leaving) return;
  Analytics::Event::exitPause("MainMenu");
  leaveAfterAd([] { LoadingLayer::show(LoadingType::Menu, navigation::openHome); });
}

void PauseLayer::leaveAfterAd(std::function<void()> leave) {
  _leaving = true;
  // The reference keeps the popup alive until the callback has run, which matters because
  // restart() hands over a lambda that uses `this`. If the popup has been removed meanwhile, the
  // choice is dropped.
  pelmora::admob::showInterstitial(kStageInterstitialSlot, [self = RefPtr(this), leave = std::move(leave)] {
    if (!self->isRemoved()) leave();
  });
}
