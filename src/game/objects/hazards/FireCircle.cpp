/*
 * Builds a turning row of fire balls that hurts the hero on contact. The body is a kinematic
 * sensor, so its constant angular velocity carries it round while it pushes nothing.
 */
#include "game/objects/hazards/FireCircle.h"

#include "engine/nodes/Sprite.h"
#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/TileGrid.h"
#include "game/player/PlayerState.h"

namespace {
const auto kFireBar = registerObject<FireCircle>(ObjectType::FireCircle);
}

void FireCircle::lazyInit() {
  ObjectComponent::lazyInit();
  setBodyType(b2_kinematicBody);
  setBodySensor(true);
  placeFromMap(_configComponent->getSize().center());
  setAngularVelocity(engine::toRadians(_configComponent->getFloat("rotateSpeed", 0)));

  const Size area = _configComponent->getSize();
  const Size ball{_configComponent->getFloat("tileWidth", 0), _configComponent->getFloat("tileHeight", 0)};
  // Half the mean side: an area of 192 by 192 gives 96, which holds three balls 32 wide.
  const float radius = (area.width + area.height) / 4;
  if (const int count = countTiles(radius, ball.width); count > 0) addBalls(count, ball);
}

void FireCircle::addBalls(int count, Size ball) {
  const float length = ball.width * static_cast<float>(count);
  // The box is shifted so that the body's origin lies in the middle of the first ball: three balls
  // of 32 reach from -16 to 80. The anchor below, 16 / 96 of the width, puts the node's pivot at
  // the same spot.
  addBoxShape(length, ball.height, {(length - ball.width) / 2, 0});
  Node* bar = getOwner();
  bar->setContentSize({length, ball.height});
  bar->setAnchorPoint({ball.width / 2 / length, anchor::kMiddle.y});
  for (int i = 0; i < count; ++i) {
    auto* sprite = bar->createChild<engine::Sprite>("fire_ball");
    sprite->setPosition(ball.center() + Vec2{ball.width * static_cast<float>(i), 0});
  }
}

void FireCircle::onBeginContact(b2Fixture* other, b2Contact*) {
  if (auto* hero = siblingOf<PlayerState>(other)) hero->hit({1, HitType::Contact});
}
