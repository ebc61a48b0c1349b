#pragma once

#include "game/objects/items/Mushroom.h"

/// The lotus: it stays on its box and lets the hero throw seeds.
class FlowerPhysics : public Mushroom {
 protected:
  void onHitPlayer(b2Fixture* heroFixture) override;
};
