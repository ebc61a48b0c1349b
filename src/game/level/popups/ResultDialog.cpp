/*
 * Gives the popups at the end of a stage their buttons: offerReplay() and offerMenu() both go
 * through offer(), whose click handler reports the choice, plays the click and then leaves. The
 * handler reads the time and the parameters at the click, so setReport() must have run by then, or
 * a time of 0 is reported. Removing the popup asks for an interstitial, unless
 * showAdBeforeResult() returns true.
 */
#include "game/level/popups/ResultDialog.h"

#include "game/level/AdSlot.h"
#include "game/level/StageLauncher.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/ui/LoadingLayer.h"
#include "game/ui/Style.h"

void ResultDialog::setReport(float playTime, sdk::Parameters parameters) {
  _playTime = playTime;
  _parameters = std::move(parameters);
}

engine::Button* ResultDialog::offerReplay(std::string_view buttonName) {
  return offer(buttonName, Choice::Replay, [] { launchStage(); });
}

engine::Button* ResultDialog::offerMenu(std::string_view buttonName, Choice choice, const std::function<void()>& open) {
  return offer(buttonName, choice, [open] { LoadingLayer::show(LoadingType::Menu, open); });
}

engine::Button* ResultDialog::offer(std::string_view buttonName, Choice choice, std::function<void()> leave) {
  return onClick(buttonName, [this, choice, leave = std::move(leave)] {
    sendAnalyticsEvent(choice);
    ui::playClickSound();
    leave();
  });
}

void ResultDialog::sendAnalyticsEvent(Choice choice) const {
  Analytics::Event::levelUp(_won, _playTime, static_cast<int>(choice), _parameters);
}

void ResultDialog::onRemoved() {
  if (!pelmora::admob::showAdBeforeResult()) pelmora::admob::showInterstitial(kStageInterstitialSlot);
}
