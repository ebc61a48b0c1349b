/*
 * Tracks whether the item is held and passes each change on through callbacks: hold() begins it,
 * and thrown() or destroy() ends it.
 */
#include "game/components/ItemHoldComponent.h"

#include "game/components/PhysicsComponent.h"

void ItemHoldComponent::lazyInit() { _physics = sibling<PhysicsComponent>(); }

void ItemHoldComponent::hold() {
  _isHolding = true;
  _faceSign = 0;
  if (onHoldCallback) onHoldCallback();
}

void ItemHoldComponent::thrown(Vec2 velocity) {
  _isHolding = false;
  // Cleared before the item's callback, so a destroy() from there tells the holder nothing.
  releaseCallback = nullptr;
  if (onThrownCallback) onThrownCallback(velocity);
}

void ItemHoldComponent::destroy() {
  const std::function<void()> tellHolder = std::exchange(releaseCallback, nullptr);
  if (std::exchange(_isHolding, false) && tellHolder) tellHolder();
}

void ItemHoldComponent::updateTransform(Vec2 position) {
  getOwner()->setPosition(position);
  if (_physics) _physics->updatePhysicsTransform();
}

void ItemHoldComponent::updateFace(bool right) {
  if (!_isHolding) return;
  const int sign = right ? 1 : -1;
  // The first call only records the facing; a later change from 1 to -1 turns the item.
  if (std::exchange(_faceSign, sign) == -sign) setFaceDirection(!getFaceDirection());
}
