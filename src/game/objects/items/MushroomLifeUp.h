#pragma once

#include "game/objects/items/MushroomTransform.h"

/// The glowcap: it walks like the chanterelle and gives an extra life.
class MushroomLifeUp : public MushroomTransform {
 protected:
  void onHitPlayer(b2Fixture* heroFixture) override;
};
