/*
 * Shows a stage as either a number with stars or a lock, and setEnabled() switches between the
 * two. The unlock animation plays over the still disabled button, enables it at the end and then
 * brings in the empty stars one by one.
 */
#include "game/ui/UIButtonStage.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "game/components/SpineManager.h"
#include "game/ui/Style.h"

namespace {

constexpr float kNumberFontSize = 35;
constexpr Vec2 kNumberLift{0, 5};
constexpr Color kNumberOutline = Color::fromRgb(0x4d1b00);
constexpr int kNumberOutlineWidth = 3;
constexpr float kLockScale = 0.65f;
constexpr Vec2 kStarPositions[] = {{8, 15}, {38, 5}, {68, 15}};
constexpr int kOverlayZOrder = 2;  // above the number
constexpr float kStarPause = 0.2f;

}  // namespace

UIButtonStage::UIButtonStage(std::string picture, int number) : BaseButton(std::move(picture)) {
  setTitle(std::to_string(number), ui::kFont, kNumberFontSize)->setPosition(getContentSize().center() + kNumberLift);
  // Outlined, as all the game's lettering is, so that the number reads on any zone's colours.
  setTextOutlineColor(kNumberOutline, kNumberOutlineWidth);
  setZoomScale(0);

  _lockIcon = createChild<ImageView>("selectstage_ic_lock");
  _lockIcon->setPosition(getContentSize().center());
  _lockIcon->setScale(kLockScale);
  _lockIcon->setVisible(false);

  for (const Vec2 position : kStarPositions) {
    SpineNode* star = SpineManager::_singleton->newAnim("stage_star");
    // Without the skeleton the list of stars stays short or empty, and the other methods work with
    // whatever it holds.
    if (!star) break;
    star->setAnimation(0, "empty_idle", false);
    star->setPosition(position);
    addChild(star, kOverlayZOrder);
    _stars.push_back(star);
  }
}

// The lock and the number with its stars are never visible together once this has run.
void UIButtonStage::setEnabled(bool enabled) {
  BaseButton::setEnabled(enabled);
  _lockIcon->setVisible(!enabled);
  getTitle()->setVisible(enabled);
  for (SpineNode* star : _stars) star->setVisible(enabled);
}

void UIButtonStage::unlockStar(std::size_t index, bool animated) {
  if (index >= _stars.size()) return;
  SpineNode* star = _stars[index];
  if (animated) {
    // The star lights after a pause of 0.2 seconds; the action runs on the star itself, so the
    // captured pointer is its own node.
    star->runAction(act::after(kStarPause, [star] { star->setAnimation(0, "active_appear", false); }));
  } else {
    star->setAnimation(0, "active_idle", false);
  }
}

void UIButtonStage::runUnlockAnimation() {
  // An enabled button has no lock to break.
  if (isEnabled()) return;
  SpineNode* burst = SpineManager::_singleton->newAnim("btn_stage_unlock");
  skeleton::TrackEntry* entry = burst ? burst->setAnimation(0, "unlock", false) : nullptr;
  // With no burst to wait for, the stage opens at once rather than never.
  if (!entry) return setEnabled(true);
  burst->setPosition(getContentSize().center());
  addChild(burst, kOverlayZOrder);
  entry->setCompleteListener([this, burst] {
    // The order matters: setEnabled() makes all stars visible, and revealStars() then hides them
    // again for their staggered entrance.
    burst->removeFromParent();
    setEnabled(true);
    revealStars();
  });
}

void UIButtonStage::revealStars() {
  float pause = 0;
  for (SpineNode* star : _stars) {
    star->setVisible(false);
    star->runAction(act::sequence(act::delay(pause), act::show(),
                                  act::call([star] { star->setAnimation(0, "empty_appear", false); })));
    // Three stars appear after 0, 0.2 and 0.4 seconds.
    pause += kStarPause;
  }
}
