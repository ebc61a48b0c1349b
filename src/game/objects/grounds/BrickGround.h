#pragma once

#include "game/objects/grounds/GroundTilePhysics.h"

/// Bricks: any hit breaks one, and so does a big hero who bumps it from below or spins down on it.
class BrickGround : public GroundTilePhysics {
 public:
  BrickGround();

 protected:
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

 private:
  /// Knocks out the enemies that stand on a tile.
  void hitEnemy(b2Fixture* tile);
};
