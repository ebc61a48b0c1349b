/*
 * Waits as a sensor for the hero, then switches to its second animation, announces its position
 * and gives the score.
 */
#include "game/objects/items/CheckPoint.h"

#include "game/components/ConfigComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"

namespace {
const auto kCheckPoint = registerObject<CheckPoint, ObjectAnimation>(ObjectType::CheckPoint);
}

void CheckPoint::lazyInit() {
  ObjectComponent::lazyInit();
  const Size size = _configComponent->getTileSize();
  setBodySensor(true);
  addBoxShape(size.width, size.height, {0, size.height / 2});
  placeFromMap({_configComponent->getSize().width / 2, 0});
  _view = readySibling<ObjectAnimation>();
  _view->setAnimation("idle", true);
}

void CheckPoint::onBeginContact(b2Fixture* other, b2Contact*) {
  if (!isHero(other)) return;
  // Without a body there are no more contacts, so the checkpoint cannot be announced or scored a
  // second time.
  destroyBody();
  _view->setAnimation("idle2", true);
  broadcast(events::kCheckPoint, ConfigComponent::pointToValue(getOwner()->getPosition()));
  awardScore();
}
