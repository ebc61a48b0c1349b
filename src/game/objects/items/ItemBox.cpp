/*
 * Hands out the contents of a box, one for each hit, until it is empty. Bumps from the hero and
 * blows from a shell both end in playerHitItem(), which takes from the items first and from the
 * gold after them, then picks the animation by what is left.
 */
#include "game/objects/items/ItemBox.h"

#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/TaskTargetType.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/items/ItemBoxAnimationBrick.h"
#include "game/objects/items/VinePhysics.h"

namespace {
const auto kBox = registerObject<ItemBox, ItemBoxAnimation>(ObjectType::ItemBox);
const auto kBrickBox = registerObject<ItemBox, ItemBoxAnimationBrick>(ObjectType::ItemBoxBrick);
}  // namespace

void ItemBox::lazyInit() {
  initGround();
  _itemBoxAnimation = sibling<ItemBoxAnimation>();
  readContents();
  initWithSize(_configComponent->getTileSize());
}

void ItemBox::readContents() {
  _gold = _configComponent->getInt("gold", 0);
  const Value& items = _configComponent->getValue("items");
  // The map may give a single number instead of a list; it is wrapped, so that 5 reads as a list
  // holding just 5.
  for (const Value& item : items.getType() == Value::Type::Int ? ValueVector{items} : items.asVector()) {
    _items.push_back(static_cast<ObjectType>(item.asInt()));
  }
}

void ItemBox::onBeginContact(b2Fixture* other, b2Contact* contact) {
  // The normal points down when the hero is under the box, so standing on it or touching its side
  // gives nothing.
  if (_active && isHero(other) && getContactManifoldVector(contact).y <= -kRestingNormalY) playerHitItem();
}

void ItemBox::destroyGround(b2Fixture*, HitType hit) {
  if (_active && hit == HitType::Shell) playerHitItem();
}

// Two items and three gold last five hits, and the fifth disables the box. A box with neither is
// still active at first, so its first hit gives nothing and disables it.
void ItemBox::playerHitItem() {
  if (!_items.empty()) {
    releaseItem();
  } else if (_gold > 0) {
    releaseCoin();
  }
  // Out of coins is empty, also for a "gold" set below zero, which would otherwise bump for ever.
  _active = !_items.empty() || _gold > 0;
  if (_active) {
    _itemBoxAnimation->onHitPlayer();
  } else {
    _itemBoxAnimation->setDisable();
  }
  reportTaskProgress(TaskTargetType::HitItemBox);
}

void ItemBox::releaseItem() {
  Node* item = ObjectManager::getInstance()->newObject(_items.front());
  _items.pop_front();
  // The entry is gone from the queue by now, so a type that yields no object still uses up its
  // hit.
  if (!item) return;
  const Node* box = getOwner();
  item->setPosition(box->getPosition() + Vec2{0, _configComponent->getTileSize().height / 2});
  // The vine gets its state and its own map data before it joins the scene.
  if (auto* vine = item->getComponent<VinePhysics>()) {
    vine->setGrown(true);
    item->getComponent<ConfigComponent>()->initWithTileMapData(_configComponent->getValue("vine"));
  }
  box->getParent()->addChild(item, box->getZOrder() - 1);
  _soundComponent->playSound("sfx/sfx_sprout item.mp3");
}

void ItemBox::releaseCoin() {
  --_gold;
  _itemBoxAnimation->earnCoin();
  broadcast(events::kEarnCoin);
  reportTaskProgress(TaskTargetType::CollectCoin);
}
