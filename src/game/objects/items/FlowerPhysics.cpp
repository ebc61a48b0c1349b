/*
 * Gives the hero the flower form when this item is touched, and leaves the rest of its behaviour
 * to Mushroom.
 */
#include "game/objects/items/FlowerPhysics.h"

#include "game/components/SoundComponent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
const auto kFlower = registerObject<FlowerPhysics, ObjectAnimation>(ObjectType::Flower);
}

void FlowerPhysics::onHitPlayer(b2Fixture* heroFixture) {
  // A hero who has the form already keeps it untouched, but still hears the sound.
  if (siblingOf<PlayerState>(heroFixture)->getForm() != PlayerForm::Flower) {
    of<PlayerPhysics>(heroFixture)->setPlayerForm(PlayerForm::Flower);
  }
  _soundComponent->playSound("CHARACTER/sfx_powerup2.mp3");
}
