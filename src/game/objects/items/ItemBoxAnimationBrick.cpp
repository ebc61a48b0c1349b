/*
 * Covers the box's tile view with a brick sprite and, when the box is emptied, reveals the view
 * and plays the shards.
 */
#include "game/objects/items/ItemBoxAnimationBrick.h"

#include "engine/nodes/Sprite.h"
#include "game/components/SpineComponent.h"
#include "game/objects/TileView.h"

namespace {
constexpr const char* kCoverName = "brick";
constexpr int kCoverZ = 1;
constexpr int kShardsZ = 100;
}  // namespace

void ItemBoxAnimationBrick::lazyInit() {
  ItemBoxAnimation::lazyInit();
  getTileView()->ignoreUpdateVisible()->setVisible(false);
  auto* cover = create<engine::Sprite>("ground_tile_2");
  cover->setPosition(getTileView()->getContentSize().center());
  getOwner()->addChild(cover, kCoverZ, kCoverName);
}

void ItemBoxAnimationBrick::setDisable() {
  // Uncovered first, so that the base class changes a view that is already showing.
  removeGround();
  ItemBoxAnimation::setDisable();
}

void ItemBoxAnimationBrick::removeGround() {
  // A visible view means that the cover has gone, so a second call does not look for it again.
  if (getTileView()->isVisible()) return;
  getTileView()->enableUpdateVisible()->setVisible(true);
  getOwner()->getChild(kCoverName)->removeFromParent();
  SpineComponent::playEffectAt(*getOwner(), "Brick", "broken", kShardsZ);
}
