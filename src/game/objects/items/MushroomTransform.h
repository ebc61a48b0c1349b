#pragma once

#include "game/objects/items/RoamingPickup.h"

/// The chanterelle: it walks, turns at walls, and makes a small hero big.
class MushroomTransform : public RoamingPickup {
 public:
  /// Grows a small hero; does nothing to any other node, or to none.
  static void active(Node* hero);

 protected:
  void updateObject(float dt) override;
  void onHitPlayer(b2Fixture* heroFixture) override;
};
