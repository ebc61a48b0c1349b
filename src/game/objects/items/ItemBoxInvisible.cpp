/*
 * Keeps a box unseen and passable until its first hit, which shows it, turns it into ground and
 * restores its collision mask before the ordinary hit is handled.
 */
#include "game/objects/items/ItemBoxInvisible.h"

#include "game/objects/ObjectManager.h"
#include "game/objects/items/ItemBoxAnimation.h"

namespace {
const auto kHiddenBox = registerObject<ItemBoxInvisible, ItemBoxAnimation>(ObjectType::ItemBoxInvisible);
}

// The mask is saved here, before the constructor's body narrows it to the player.
ItemBoxInvisible::ItemBoxInvisible() : _solidMask(getMaskBits()) {
  setCategoryBits(PhysicsCategory::Object);
  setMaskBits(PhysicsCategory::Player);
}

void ItemBoxInvisible::lazyInit() {
  ItemBox::lazyInit();
  getOwner()->setVisible(false);
}

void ItemBoxInvisible::onPreSolve(b2Fixture*, b2Contact* contact, const b2Manifold*) {
  // Box2D enables a contact again at each step, so this is repeated for as long as the box is
  // hidden.
  if (_hidden) contact->SetEnabled(false);
}

void ItemBoxInvisible::updateInScreen(float left, float right) {
  // Culling shows whatever is on screen, which would give the box away.
  if (!_active) ItemBox::updateInScreen(left, right);
}

void ItemBoxInvisible::playerHitItem() {
  if (std::exchange(_hidden, false)) {
    getOwner()->setVisible(true);
    setCategoryBits(PhysicsCategory::Ground);
    setMaskBits(_solidMask);
  }
  ItemBox::playerHitItem();
}
