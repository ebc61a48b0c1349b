/*
 * Decides at the first touch whether the hero bounces off the spike ball or is hurt by it, and
 * keeps the contact from ever pushing either of them.
 */
#include "game/objects/hazards/SpikePhysics.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kBounceNormalY = 0.8f;

const auto kSpikeBall = registerObject<SpikePhysics, ObjectAnimation>(ObjectType::Spike);
}  // namespace

void SpikePhysics::lazyInit() {
  ObjectComponent::lazyInit();
  addCircleShape((_configComponent->getFloat("tileWidth", 0) + _configComponent->getFloat("tileHeight", 0)) / 4);
  placeFromMap(_configComponent->getSize().center());
  readySibling<ObjectAnimation>()->setAnimation("edge_ball", true);
}

void SpikePhysics::onBeginContact(b2Fixture* other, b2Contact* contact) {
  contact->SetEnabled(false);
  auto* hero = siblingOf<PlayerState>(other);
  if (!hero) return;
  // Both are needed: a spinning hero who comes from the side is hurt, and so is one who lands
  // without spinning.
  if (getContactManifoldVector(contact).y > kBounceNormalY && hero->getState() == State::Rotate) {
    of<PlayerPhysics>(other)->jumpOnEnemy();
  } else {
    hero->hit({1, HitType::Spike});
  }
}

// Box2D enables a contact again at each step, so it has to be disabled each time.
void SpikePhysics::onPreSolve(b2Fixture*, b2Contact* contact, const b2Manifold*) { contact->SetEnabled(false); }
