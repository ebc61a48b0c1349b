#include "game/menus/FreeGemVideo.h"

#include "engine/base/Random.h"
#include "game/data/Commons.h"
#include "game/data/SaveManager.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/ui/DialogLayer2.h"
#include "game/ui/LayerManager.h"

namespace {

constexpr int kVideosPerDay = 10;
constexpr int kFewestGems = 2;
constexpr int kMostGems = 5;

int getVideosLeft() { return SaveManager::_singleton->getInt(SaveKey::FreeGemVideos, kVideosPerDay); }

}  // namespace

FreeGemVideo* FreeGemVideo::addOver(Node& button, std::string screenName) {
  return button.getParent()->createChild<FreeGemVideo>(button, std::move(screenName));
}

void FreeGemVideo::refill() { SaveManager::_singleton->setInt(SaveKey::FreeGemVideos, kVideosPerDay); }

FreeGemVideo::FreeGemVideo(Node& button, std::string screenName)
    : _button(&button), _screenName(std::move(screenName)) {
  menu::addSkeleton(*this, "btn_ads", "ads", button.getPosition());
  hideIfUsedUp();
}

void FreeGemVideo::propose() {
  // A count that could not be read says nothing of whether a video is left today.
  if (!SaveManager::_singleton->readInt(SaveKey::FreeGemVideos, kVideosPerDay)) return menu::tellUnreadable();
  if (!pelmora::admob::hasRewarded(kRewardedSlot)) return menu::showMessage(localized("No Ads Available"));
  const auto onClosed = [self = RefPtr(this)](bool rewarded) {
    if (rewarded) self->onFreeGemVideoRewarded();
  };
  const auto watch = [onClosed] { pelmora::admob::showRewarded(kRewardedSlot, onClosed); };
  layers().pushLayer(create<DialogLayer2>(localized("watch_ads_msg"), watch), true);
}

void FreeGemVideo::onFreeGemVideoRewarded() {
  SaveManager& save = *SaveManager::_singleton;
  const int gain = engine::random::between(kFewestGems, kMostGems);
  SaveManager::Transaction reward(SaveManager::Change::Earned);
  const std::optional<int> before = Commons::getBalance(SaveKey::Gem);
  const Commons::Outcome outcome = Commons::earn(SaveKey::Gem, gain);
  // Gems that wait for their balance to be read are the player's, and so is the video.
  const bool paid = outcome == Commons::Outcome::Made || outcome == Commons::Outcome::Owed;
  if (paid) save.setInt(SaveKey::FreeGemVideos, getVideosLeft() - 1);
  // Only of gems that stand.
  if (outcome == Commons::Outcome::Made) {
    reward.onCommit(
        [before, gain, screen = _screenName] { Analytics::Event::watchVideo(before.value_or(0), gain, screen); });
  }
  // Gems that wait to be saved are the player's, but are not announced as if they were.
  const bool saved = reward.commit() && outcome == Commons::Outcome::Made;
  // The gems are earned even if the screen has gone meanwhile.
  if (isRemoved()) return;
  if (saved) menu::showMessage(localized("purchased_gem_success", gain), true);
  if (outcome == Commons::Outcome::Full) menu::tellOutcome(outcome, SaveKey::Gem);
  hideIfUsedUp();
}

void FreeGemVideo::hideIfUsedUp() {
  if (getVideosLeft() > 0) return;
  setVisible(false);
  _button->setVisible(false);
}
