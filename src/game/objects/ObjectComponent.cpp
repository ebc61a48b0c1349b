/*
 * Gives a level object a body that meets only the player category, and switches body and node off
 * together while their stretch is off screen. lazyInit() has to find the config before
 * placeFromMap() or awardScore() runs, since both use it unchecked.
 */
#include "game/objects/ObjectComponent.h"

#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/objects/ScreenSpan.h"
#include "game/physics/PhysicsCategory.h"

ObjectComponent::ObjectComponent() {
  setCategoryBits(PhysicsCategory::Object);
  setMaskBits(PhysicsCategory::Player);
}

void ObjectComponent::lazyInit() {
  PhysicsComponent::lazyInit();
  _configComponent = sibling<ConfigComponent>();
  _soundComponent = sibling<SoundComponent>();
  if (!_configComponent) return;
  _gravityScale = _configComponent->getFloat("gravityScale", 1);
  setGravityScale(_gravityScale);
}

void ObjectComponent::update(float) {
  updateInScreen(_screenLeft, _screenRight);
  updateNodeTransform();
}

void ObjectComponent::updateInScreen(float left, float right) {
  // Both bounds start at 0, so an object that is never given a stretch is not switched off here.
  if (left >= right) return;
  setEnabled(isSpanOnScreen(*getOwner(), left, right));
  setActive(isEnabled());
  getOwner()->setVisible(isEnabled());
}

void ObjectComponent::placeFromMap(Vec2 offset) {
  // Both coordinates must be present; with only one, the node stays where it is and the body is
  // still brought to it.
  if (_configComponent->keyExist("x") && _configComponent->keyExist("y")) {
    getOwner()->setPosition(_configComponent->getPosition() + offset);
  }
  updatePhysicsTransform();
}

void ObjectComponent::awardScore() const {
  const float score = _configComponent->getFloat("score", 0);
  if (score > 0) broadcast(events::kUpdateScore, ValueMap{{"score", score}, {"effect", ValueMap{}}});
}
