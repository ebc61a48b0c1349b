/*
 * Adds a rewarded video as a second way to pay for going on. A click sets _chosen, which blocks
 * the base class's two buttons while the video is on; onVideoClosed() clears it if no reward came,
 * and otherwise leaves it set and continues through resetGame().
 */
#include "game/level/popups/TryAgainDialog1.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/components/SpineManager.h"
#include "game/data/SaveManager.h"
#include "game/level/AdSlot.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/ui/Style.h"

namespace {
constexpr float kContinueDelay = 0.1f;
}

bool TryAgainDialog1::init(std::function<void()> onContinue, std::function<void()> onGiveUp) {
  if (!TryAgainDialog::init(std::move(onContinue), std::move(onGiveUp))) return false;
  engine::Button* watch = onClick("btnWatch", [this] { adsButtonHandler(); });
  watch->setEnabled(pelmora::admob::hasRewarded(kContinueVideoSlot));
  if (SpineNode* face = SpineManager::_singleton->newAnim("button_watch_ads")) {
    face->setAnimation(0, "animation", true);
    face->setPosition(watch->getContentSize().center());
    face->setGrayscale(!watch->isEnabled());
    watch->addChild(face);
  }
  return true;
}

void TryAgainDialog1::adsButtonHandler() {
  // Reads and sets the flag in one step, so a second click returns before it can report again or
  // ask for another video.
  if (std::exchange(_chosen, true)) return;
  sendAnalyticsEvent(Choice::Video);
  pelmora::admob::showRewarded(kContinueVideoSlot, [self = RefPtr(this)](bool rewarded) {
    if (!self->isRemoved()) self->onVideoClosed(rewarded);
  });
  ui::playClickSound();
}

void TryAgainDialog1::onVideoClosed(bool rewarded) {
  _chosen = rewarded;
  if (!rewarded) return;
  Analytics::Event::watchVideo(SaveManager::_singleton->getInt(SaveKey::Gem), 0, "TryAgain");
  require<engine::Button>("btnWatch")->setTouchEnabled(false);
  // _chosen stays true during this delay, so neither giving up nor an extra life can close the
  // popup first.
  runAction(act::after(kContinueDelay, [this] { resetGame(); }));
}
