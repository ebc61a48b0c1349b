/*
 * Gives a pickup a dynamic body and a walking speed, with the direction kept apart from the speed.
 */
#include "game/objects/items/RoamingPickup.h"

#include "game/components/ConfigComponent.h"

RoamingPickup::RoamingPickup() { setMaskBits(PhysicsCategory::Player | PhysicsCategory::Ground); }

void RoamingPickup::lazyInit() {
  Mushroom::lazyInit();
  setBodyType(b2_dynamicBody);
  const float speed = _configComponent->getFloat("moveSpeed", 0);
  // A "moveSpeed" of -80 makes it face left and is stored as 80; turning later only flips the
  // face.
  if (speed < 0) setFaceDirection(false);
  _moveSpeed = std::abs(speed);
}

void RoamingPickup::turnAtWall() {
  if (hitWallMoveFace()) setFaceDirection(!getFaceDirection());
}

void RoamingPickup::moveForward() { setVelocityX(getFaceDirection() ? _moveSpeed : -_moveSpeed); }
