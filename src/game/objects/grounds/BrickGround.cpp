/*
 * Decides at the start of a hero's contact whether a tile breaks. The hero must not be small, and
 * must either rise squarely into the tile from below or come down on it while rotating. Any other
 * contact leaves the tile whole.
 */
#include "game/objects/grounds/BrickGround.h"

#include "game/components/Hittable.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/GroundTileAnimation.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
const auto kBrick = registerObject<BrickGround, GroundTileAnimation>(ObjectType::BrickGround);
}

// Adds to the bits that the base class has set, where a plain assignment would drop them.
BrickGround::BrickGround() { _beginContactMask |= PhysicsCategory::Player; }

void BrickGround::onBeginContact(b2Fixture* other, b2Contact* contact) {
  const auto* state = isHero(other) ? siblingOf<PlayerState>(other) : nullptr;
  b2Fixture* tile = getContactMe(contact);
  if (!state || state->getForm() == PlayerForm::Small || !getFixtureIndex(tile).isValid()) return;

  auto* hero = of<PlayerPhysics>(other);
  const bool rising = hero->getVelocity().y > 0;
  const float normalY = getContactManifoldVector(contact).y;
  // Only a nearly vertical hit counts: a normal with y -1 breaks the tile, a corner hit with -0.7
  // does not.
  if (rising && normalY <= -kRestingNormalY) {
    postScore();
    destroyGround(tile, HitType::Stomp);
    // Searches the contacts of this same fixture, so destroyGround() must not have freed it by
    // now.
    hitEnemy(tile);
  } else if (!rising && normalY >= kRestingNormalY && state->getState() == State::Rotate) {
    postScore();
    // Keeps this contact from stopping the hero, who bounces off by the jump instead.
    contact->SetEnabled(false);
    hero->jump(true);
    destroyGround(tile, HitType::Stomp);
  }
}

void BrickGround::hitEnemy(b2Fixture* tile) {
  for (PhysicsComponent* body : findOnTop(kRestingNormalY, tile)) {
    if (auto* enemy = dynamic_cast<Hittable*>(body)) enemy->onHitByGround();
  }
}
