/*
 * Registers the walking pickup that makes a small hero big. The growth is a static function, so it
 * can also be given to a hero without a pickup.
 */
#include "game/objects/items/MushroomTransform.h"

#include "game/components/SoundComponent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
const auto kMushroom = registerObject<MushroomTransform, ObjectAnimation>(ObjectType::MushroomTransform);
}

void MushroomTransform::active(Node* hero) {
  const PlayerState* state = stateOf(hero);
  // A hero in any other form gets neither a new form nor the sound.
  if (!state || state->getForm() != PlayerForm::Small) return;
  state->readySibling<PlayerPhysics>()->setPlayerForm(PlayerForm::Big);
  if (auto* sound = state->readySibling<SoundComponent>()) sound->playSound("CHARACTER/sfx_powerup1.mp3");
}

void MushroomTransform::updateObject(float) {
  // Turning comes first, so that the speed set next already points away from the wall.
  turnAtWall();
  moveForward();
}

void MushroomTransform::onHitPlayer(b2Fixture* heroFixture) { active(of(heroFixture)->getOwner()); }
