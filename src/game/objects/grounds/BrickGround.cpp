#include "game/objects/grounds/BrickGround.h"

#include <algorithm>

#include "game/components/Hittable.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/grounds/GroundTileAnimation.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
const auto kBrick = registerObject<BrickGround, GroundTileAnimation>(ObjectType::BrickGround);
}

BrickGround::BrickGround() { _beginContactMask |= PhysicsCategory::Player; }

void BrickGround::onBeginContact(b2Fixture* other, b2Contact* contact) {
  const auto* state = isHero(other) ? siblingOf<PlayerState>(other) : nullptr;
  b2Fixture* tile = getContactMe(contact);
  if (!state || state->getForm() == PlayerForm::Small || !getFixtureIndex(tile).isValid()) return;

  auto* hero = of<PlayerPhysics>(other);
  const bool rising = hero->getVelocity().y > 0;
  const float normalY = getContactManifoldVector(contact).y;
  if (rising && normalY <= -kRestingNormalY) {
    postScore();
    destroyGround(tile, HitType::Stomp);
    hitEnemy(tile);
  } else if (!rising && normalY >= kRestingNormalY && state->getState() == State::Rotate) {
    postScore();
    contact->SetEnabled(false);
    hero->jump(true);
    destroyGround(tile, HitType::Stomp);
  }
}

void BrickGround::hitEnemy(b2Fixture* tile) {
  std::vector<b2Body*> enemies;
  for (b2ContactEdge* edge = getBody()->GetContactList(); edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    const bool standsOnTile = getContactMe(contact) == tile && getContactManifoldVector(contact).y >= kRestingNormalY;
    if (standsOnTile && isEnemy(getContactOther(contact)) && std::ranges::count(enemies, edge->other) == 0) {
      enemies.push_back(edge->other);
    }
  }
  for (b2Body* body : enemies) {
    if (auto* enemy = of<Hittable>(body)) enemy->onHitByGround();
  }
}
