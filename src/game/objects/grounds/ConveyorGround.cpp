/*
 * Shapes the belt from a box and two circles, and on each update while enabled moves the riders by
 * position. The belt's own body stays put, so carry() is called directly and not through
 * setBodyTransform().
 */
#include "game/objects/grounds/ConveyorGround.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/ConveyorAnimation.h"

namespace {
constexpr float kBeltNormalY = 0.8f;  // the belt carries things a little way round its ends

const auto kConveyor = registerObject<ConveyorGround, ConveyorAnimation>(ObjectType::ConveyorGround);
}  // namespace

void ConveyorGround::lazyInit() {
  initGround();
  _beltSpeed = _configComponent->getFloat("MoveSpeed", 0);
  const Size size = _configComponent->getSizeTileMap();
  // A belt of 200 by 40 gets a box 160 wide and circles of radius 20 at -80 and 80, 200 in all.
  // When width equals height there is no box and the circles coincide.
  const float straight = size.width - size.height;
  if (straight > 0) addBoxShape(straight, size.height);
  for (const float x : {-straight / 2, straight / 2}) addCircleShape(size.height / 2, {x, 0});
  getOwner()->setContentSize(size);
  getOwner()->setAnchorPoint(anchor::kMiddle);
  setScreenWidth(size.width);
}

void ConveyorGround::update(float dt) {
  PhysicsGround::update(dt);
  if (isEnabled()) updateConveyor(dt);
}

// At 100 px/s, a step of 0.02 s shifts each rider by 2 px.
void ConveyorGround::updateConveyor(float dt) { carry(findRiders(kBeltNormalY), {_beltSpeed * dt, 0}); }
