#include "game/level/popups/PauseLayer.h"

#include "engine/widgets/Button.h"
#include "game/core/BroadcastEvent.h"
#include "game/core/SoundUtils.h"
#include "game/level/AdSlot.h"
#include "game/level/StageLauncher.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"
#include "game/ui/Navigation.h"
#include "game/ui/Style.h"

bool PauseLayer::init(std::function<void()> onRestart) {
  if (!BaseLayer::init()) return false;
  _restartCallback = std::move(onRestart);
  onClick("btnResume", [this] { resume(); });
  onClick("btnRestart", [this] { restart(); });
  onClick("btnMenu", [this] { quit(); });
  wireSwitch("btnSound", SoundUtils::getSoundVolume, SoundUtils::setSoundVolume);
  wireSwitch("btnMusic", SoundUtils::getMusicVolume, SoundUtils::setMusicVolume);
  return true;
}

bool PauseLayer::onBackPressed() {
  resume();
  return true;
}

void PauseLayer::wireSwitch(std::string_view name, float (*getVolume)(), void (*setVolume)(float)) {
  auto* button = require<engine::Button>(name);
  const auto isOn = [getVolume] { return getVolume() == 1; };
  const auto showState = [=] { button->setPicture(isOn() ? "pause_on" : "pause_off"); };
  showState();
  button->setOnClick([=] {
    setVolume(isOn() ? 0 : 1);
    showState();
    broadcast(events::kUpdateSound);
    ui::playClickSound();
  });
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
    _restartCallback();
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
  pelmora::admob::showInterstitial(kStageInterstitialSlot, [self = RefPtr(this), leave = std::move(leave)] {
    if (!self->isRemoved()) leave();
  });
}
