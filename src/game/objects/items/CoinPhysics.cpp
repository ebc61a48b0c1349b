/*
 * Lets the hero collect a coin by touching its sensor: the coin is announced and counted, its
 * maker is told, and the node goes after the "eat" animation.
 */
#include "game/objects/items/CoinPhysics.h"

#include "engine/actions/Actions.h"
#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/TaskTargetType.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"

namespace {
const auto kCoin = registerObject<CoinPhysics, ObjectAnimation>(ObjectType::Coin);
}

void CoinPhysics::lazyInit() {
  ObjectComponent::lazyInit();
  const Size size = _configComponent->getTileSize();
  setBodySensor(true);
  addCircleShape((size.width + size.height) / 4);
  placeFromMap(_configComponent->getSize().center());
  _objectAnimation = readySibling<ObjectAnimation>();
  _objectAnimation->setAnimation("idle", true);
}

void CoinPhysics::onBeginContact(b2Fixture* other, b2Contact*) {
  if (!isHero(other)) return;
  broadcast(events::kEarnCoin);
  _soundComponent->playSound("CHARACTER/sfx_get coin.mp3");
  reportTaskProgress(TaskTargetType::CollectCoin);
  // A copy, as the callback may take itself back.
  if (const auto callback = collectCallback) callback();
  // The body goes before the animation plays, so a coin that is still fading out cannot be
  // collected again.
  destroyBody();
  const auto vanish = [this] { getOwner()->runAction(act::removeSelf()); };
  // If the animation does not start, its end will not come either, so the node is removed at once.
  if (!_objectAnimation->setAnimation("eat", false, {}, vanish)) vanish();
  awardScore();
}
