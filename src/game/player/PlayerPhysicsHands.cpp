/*
 * Lets the hero carry one item and throw his weapon. holdItem() toggles: it fills _heldItem from
 * the area ahead of him, or empties it through thrownItem(). While an item is held,
 * updateHoldItem() moves it to his hand; a throw or the item's own releaseCallback clears it and
 * returns the hands to Normal.
 */
#include "game/components/SoundComponent.h"
#include "game/player/PlayerBulletPhysics.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
// Offset, then size, for a hero facing right: it spans 20 to 40 px ahead. Facing left, areaAhead()
// mirrors its centre from 30 to -30.
constexpr Rect kItemReach{20, 10, 20, 50};
}

ItemHoldComponent* PlayerPhysics::getHoldItem() const {
  if (!getBody()) return nullptr;
  b2Fixture* found = findFixture(areaAhead(kItemReach), PhysicsCategory::Any, [](b2Fixture* fixture) {
    const auto* item = siblingOf<ItemHoldComponent>(fixture);
    return item && item->isCanHold();
  });
  return found ? siblingOf<ItemHoldComponent>(found) : nullptr;
}

void PlayerPhysics::holdItem() {
  if (_climbing || isSitting()) return;
  if (_heldItem) return thrownItem();
  const RefPtr item = _heldItem = getHoldItem();
  if (!item) return;
  item->releaseCallback = [this] {
    _heldItem = nullptr;
    _state->setHandState(HandState::Normal);
  };
  item->getOwner()->setZOrder(getOwner()->getZOrder() - 1);
  _state->setHandState(HandState::Grab);
  item->hold();
  item->updateFace(getFaceDirection());
}

void PlayerPhysics::thrownItem() {
  // Emptied before the item is told, so a call back into here during the throw finds nothing held.
  const RefPtr item = std::exchange(_heldItem, nullptr);
  if (!item) return;
  const Vec2 velocity = getVelocity();
  // Standing still and facing left, he throws with x = -1, not 0.
  item->thrown(velocity.x == 0 ? facing({1, velocity.y}) : velocity);  // the item reads its direction from x
  _state->setHandState(HandState::Normal);
  _sound->playSound(ItemHoldComponent::kThrowSound);
}

void PlayerPhysics::updateHoldItem() {
  const RefPtr item = _heldItem;
  if (!item) return;
  const Vec2 hand = getForm() == PlayerForm::Small ? _config->handOffsetSmall : _config->handOffsetBig;
  item->updateTransform(getOwner()->getPosition() + facing(hand));
  item->updateFace(getFaceDirection());
}

void PlayerPhysics::attack() {
  Node* hero = getOwner();
  if (!hero->getParent()) return;
  auto* weapon = create<Node>();
  weapon->setPosition(hero->getPosition() + facing(_config->weaponOffset));
  weapon->addComponent<PlayerBulletPhysics>(*_config, facing(_config->weaponVelocity));
  hero->getParent()->addChild(weapon, hero->getZOrder());
}
