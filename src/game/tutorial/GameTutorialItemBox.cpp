/*
 * Puts a copy of an item box's animated crate over the box, with a finger above it, and closes the
 * step at a touch.
 */
#include "game/tutorial/GameTutorialItemBox.h"

#include "game/components/SpineComponent.h"
#include "game/objects/TileView.h"
#include "game/objects/items/ItemBox.h"
#include "game/objects/items/ItemBoxAnimation.h"

namespace {
constexpr Vec2 kFingerOffset{0, 100};

/// A crate in step with the box's own; null if that is no skeleton.
Node* copyCrate(const ItemBox& box) {
  const auto* animation = box.getOwner()->getComponent<ItemBoxAnimation>();
  SpineNode* original = animation ? animation->getTileView()->getSkeleton() : nullptr;
  // Without a running animation there is no name or time to copy, so no crate is made and the
  // finger stands alone.
  const skeleton::TrackEntry* playing = original ? original->getCurrent(0) : nullptr;
  SpineNode* copy = playing ? SpineComponent::newAnim("item_box") : nullptr;
  if (auto* entry = copy ? copy->setAnimation(0, playing->getName(), true) : nullptr) {
    entry->setTrackTime(playing->getTrackTime());
  }
  return copy;
}
}  // namespace

void GameTutorialItemBox::addCloneItemBox(const ItemBox& box) { pointAtBox(box, copyCrate(box)); }

void GameTutorialItemBox::pointAtBox(const ItemBox& box, Node* look) {
  const Vec2 position = box.getOwner()->getWorldPosition();
  if (look) look->setPosition(position);
  addChild(look);
  addFinger(position + kFingerOffset);
}

void GameTutorialItemBox::onTouchBlocked() {
  // Put off by a zero delay, so that the step is not closed from within its own touch handling.
  scheduleOnce("action1", 0, [this] { close(); });
}
