#pragma once

#include "game/objects/grounds/GroundTilePhysics.h"

/// Stone blocks, which only an explosion breaks.
class StoneGround : public GroundTilePhysics {
 public:
  void destroyGround(b2Fixture* fixture, HitType hit) override;
};
