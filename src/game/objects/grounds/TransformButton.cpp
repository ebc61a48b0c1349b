/*
 * Turns the bricks of the world into coins for a while when the hero lands on the switch. The
 * landing plays the animation, bounces the hero and removes the switch's body, while the change
 * itself is queued as an action. That action hides each active brick and puts a coin in place of
 * each of its visible tiles. Two timers of the same length, one on the brick and one on the coin,
 * later bring the bricks back and take the coins away.
 */
#include "game/objects/grounds/TransformButton.h"

#include <box2d/b2_world.h>

#include "engine/actions/Actions.h"
#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/TileView.h"
#include "game/objects/grounds/BrickGround.h"
#include "game/objects/items/CoinPhysics.h"
#include "game/player/PlayerPhysics.h"

namespace {
constexpr float kTreadNormalY = 0.8f;

const auto kSwitch = registerObject<TransformButton, ObjectAnimation>(ObjectType::TransformButton);

void restore(BrickGround& bricks) {
  bricks.setActive(true);
  for (Node* view : bricks.getOwner()->getChildren()) view->setVisible(true);
}
}  // namespace

void TransformButton::lazyInit() {
  ObjectComponent::lazyInit();
  _transformTime = _configComponent->getFloat("transformTime", 0);
  const float height = _configComponent->getFloat("tileHeight", 0);
  addBoxShape(_configComponent->getFloat("tileWidth", 0), height, {0, height / 2});
  placeFromMap({_configComponent->getSize().width / 2, 0});
}

void TransformButton::onBeginContact(b2Fixture* other, b2Contact* contact) {
  contact->SetEnabled(false);
  auto* hero = of<PlayerPhysics>(other);
  // A normal with y above 0.8 leans less than about 37 degrees from upright, so a touch from the
  // side or from below does nothing.
  if (!hero || getContactManifoldVector(contact).y <= kTreadNormalY) return;
  sibling<ObjectAnimation>()->setAnimation("transform", false);
  addAction([this] { tranform(); });
  hero->jump(true);
  destroyBody();
}

void TransformButton::onPreSolve(b2Fixture*, b2Contact* contact, const b2Manifold*) { contact->SetEnabled(false); }

void TransformButton::tranform() {
  std::vector<BrickGround*> grounds;
  // The bricks are gathered first and changed afterwards, as the coins bring bodies of their own
  // into the world whose list is walked here.
  for (b2Body* body = getWorld()->getBox2DWorld()->GetBodyList(); body; body = body->GetNext()) {
    // Bricks that another switch has turned are coins already.
    if (auto* bricks = of<BrickGround>(body); bricks && bricks->isActive()) grounds.push_back(bricks);
  }
  for (BrickGround* bricks : grounds) tranform(*bricks);
}

void TransformButton::tranform(BrickGround& bricks) {
  bricks.setActive(false);
  bricks.getOwner()->runAction(act::after(_transformTime, [&bricks] { restore(bricks); }));
  for (b2Fixture* tile = bricks.getBody()->GetFixtureList(); tile; tile = tile->GetNext()) {
    TileView* view = bricks.getView(bricks.getFixtureIndex(tile));
    // A fixture without a view gets no coin.
    if (!view) continue;
    view->setVisible(false);
    addCoin(bricks, tile, view->getWorldPosition());
  }
}

void TransformButton::addCoin(BrickGround& bricks, b2Fixture* tile, Vec2 worldPosition) {
  Node* map = getOwner()->getParent();
  Node* coin = ObjectManager::getInstance()->newObject(ObjectType::Coin);
  coin->setPosition(map->toNodeSpace(worldPosition));
  map->addChild(coin, bricks.getOwner()->getZOrder());
  // The reference keeps the brick component alive for as long as the coin may call back. Taking
  // the tile's fixture away is what keeps that tile from returning with the others.
  coin->getComponent<CoinPhysics>()->collectCallback = [ground = RefPtr(&bricks), tile] { ground->removeGround(tile); };
  coin->runAction(act::sequence(act::delay(_transformTime), act::removeSelf()));
}
