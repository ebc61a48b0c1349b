/*
 * Lets a stone block break only under an explosion, and gives the score before the base class
 * takes the tile away.
 */
#include "game/objects/grounds/StoneGround.h"

#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/GroundTileAnimation.h"

namespace {
const auto kStone = registerObject<StoneGround, GroundTileAnimation>(ObjectType::StoneGround);
}

void StoneGround::destroyGround(b2Fixture* fixture, HitType hit) {
  if (hit != HitType::Explosion) return;
  postScore();
  GroundTilePhysics::destroyGround(fixture, hit);
}
