/*
 * Registers the extra-life pickup, which inherits its walking and replaces the growth of its base
 * class with a broadcast and a sound.
 */
#include "game/objects/items/MushroomLifeUp.h"

#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"

namespace {
const auto kLifeUp = registerObject<MushroomLifeUp, ObjectAnimation>(ObjectType::MushroomLifeUp);
}

void MushroomLifeUp::onHitPlayer(b2Fixture*) {
  broadcast(events::kLifeUp);
  _soundComponent->playSound("CHARACTER/sfx_1up.mp3");
}
