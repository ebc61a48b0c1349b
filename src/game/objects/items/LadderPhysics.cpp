/*
 * Gives the node a kinematic sensor body in the climbable category, with one box of the configured
 * size.
 */
#include "game/objects/items/LadderPhysics.h"

#include "game/components/ConfigComponent.h"

LadderPhysics::LadderPhysics() { setCategoryBits(PhysicsCategory::Climbable); }

void LadderPhysics::lazyInit() {
  ObjectComponent::lazyInit();
  setBodyType(b2_kinematicBody);
  const Size size = _configComponent->getSize();
  setBodySensor(true);
  addBoxShape(size.width, size.height, size.center());
}
