/*
 * Moves the star along the ground until it has first dropped fast enough, and from then on throws
 * it up again at each landing. Collecting it passes the configured "liveTime" to the static
 * function, which makes the hero invincible and plays the sound and effect.
 */
#include "game/objects/items/StarPhysics.h"

#include <box2d/b2_body.h>

#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kDroppingSpeed = -30;    // px/s
constexpr float kGroundNormalY = -0.5f;  // anything flatter than this is under us, not beside us
constexpr const char* kCollectEffect = "effect_collect_star";

const auto kStar = registerObject<StarPhysics, ObjectAnimation>(ObjectType::Star);
}  // namespace

void StarPhysics::active(Node* hero, float seconds) {
  PlayerState* state = stateOf(hero);
  if (!state) return;
  // Any negative time, such as kConfiguredTime, is replaced by the one configured for stars.
  if (seconds < 0) seconds = ObjectManager::getInstance()->getObjectConfig(ObjectType::Star).at("liveTime").asFloat();
  state->setInvincible(true, seconds, true);
  if (auto* sound = state->readySibling<SoundComponent>()) sound->playSound("CHARACTER/sfx_get star.mp3");
  SpineComponent::playEffectAt(*hero, kCollectEffect, kCollectEffect, hero->getZOrder());
}

void StarPhysics::lazyInit() {
  RoamingPickup::lazyInit();
  _liveTime = _configComponent->getFloat("liveTime", 0);
  _jumpSpeed = _configComponent->getFloat("jumpSpeed", 0);
}

void StarPhysics::updateObject(float) {
  // Once set, this stays set: a fall at -31 px/s starts the bouncing for good, while one at -20
  // does not.
  _bouncing = _bouncing || getVelocity().y < kDroppingSpeed;
  // The contact tells of a landing, not the vertical speed: on a slope that is never zero.
  if (isOnGround()) {
    if (_bouncing) setVelocityY(_jumpSpeed);
    turnAtWall();
  }
  moveForward();
}

bool StarPhysics::isOnGround() const {
  // Without a body there is no contact to walk, and the star counts as airborne.
  for (b2ContactEdge* edge = getBody() ? getBody()->GetContactList() : nullptr; edge; edge = edge->next) {
    b2Contact* contact = edge->contact;
    // For a unit normal, ground sloping at 45 degrees gives about -0.71 and bears the star, while
    // an upright wall gives 0 and does not.
    const bool bearsUs = contact->IsEnabled() && getContactManifoldVector(contact).y < kGroundNormalY;
    if (bearsUs && isGround(getContactOther(contact))) return true;
  }
  return false;
}

void StarPhysics::onHitPlayer(b2Fixture* heroFixture) { active(of(heroFixture)->getOwner(), _liveTime); }
