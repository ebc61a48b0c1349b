/*
 * Holds at most one picture and one skeleton, both centred, and toggles between them through
 * showSkeleton(). The result of setAnimation() steers the rest: when it is false, idle() falls
 * back to the picture and destroy() finishes at once instead of waiting for an animation.
 */
#include "game/objects/TileView.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/components/SoundComponent.h"
#include "game/components/SpineComponent.h"

TileView::TileView(Size size) : _soundComponent(addComponent<SoundComponent>()) {
  setContentSize(size);
  setAnchorPoint(anchor::kMiddle);
}

void TileView::initImage(const std::string& name) {
  if (name.empty()) return;
  if (_image) _image->removeFromParent();
  engine::SpriteFrame* picture = engine::SpriteFrameCache::get().findPicture(name);
  _image = picture ? create<engine::Sprite>(picture) : nullptr;
  addCentred(_image);
}

void TileView::initSpine(const std::string& name) {
  if (name.empty()) return;
  if (_skeleton) _skeleton->removeFromParent();
  _skeleton = SpineComponent::newAnim(name);
  addCentred(_skeleton);
}

void TileView::addCentred(Node* look) {
  if (look) look->setPosition(getContentSize().center());
  addChild(look);
}

void TileView::setImage(const std::string& name) {
  initImage(name);
  // Without a picture to show, for instance after an unknown name, the skeleton is left as it was.
  if (_image) showSkeleton(false);
}

bool TileView::setAnimation(const std::string& name, bool loop, std::function<void()> onComplete) {
  skeleton::TrackEntry* entry = _skeleton ? _skeleton->setAnimation(0, name, loop) : nullptr;
  if (!entry) return false;
  // A loop completes on every round, so a callback given with one is dropped.
  if (onComplete && !loop) {
    // The callback may remove this view, as destroy() does by default, so it is scheduled and not
    // run from inside the skeleton's own notification.
    entry->setCompleteListener([this, done = std::move(onComplete)] { scheduleOnce("finishedAnimation", 0, done); });
  }
  showSkeleton(true);
  return true;
}

void TileView::idle() {
  if (!setAnimation("idle", true)) showSkeleton(false);
}

void TileView::destroy(std::function<void()> onDone) {
  if (!onDone) onDone = [this] { removeFromParent(); };
  // Passed as a copy, since onDone is still needed here when there is no "broken" animation.
  if (!setAnimation("broken", false, onDone)) onDone();
}

void TileView::showSkeleton(bool skeleton) {
  if (_skeleton) _skeleton->setVisible(skeleton);
  if (_image) _image->setVisible(!skeleton);
}
