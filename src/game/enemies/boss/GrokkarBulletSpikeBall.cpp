/*
 * Tumbles under gravity until it touches a floor, then stops spinning and launches spikes from
 * State::Active whenever its countdown fires. The hero's contacts are disabled, so a touch never
 * pushes him: it either bounces him off the top or hurts him.
 */
#include "game/enemies/boss/GrokkarBulletSpikeBall.h"

#include "engine/base/Random.h"
#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kSpin = 10;  // radians a second
constexpr float kFloorNormalY = -0.99f;
constexpr float kAboveNormalY = 0.8f;
constexpr float kSpikeStart = 30;  // px from its middle

const auto kSpikeBall = registerGrokkarBullet<GrokkarBulletSpikeBall>(EnemyType::GrokkarSpikeBall);
}  // namespace

void GrokkarBulletSpikeBall::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  _spikeSpeed = _config->getFloat("spikeSpeed", 0);
  _shot = Countdown(_config->getFloat("attackTime", 0));
  _state->setStateInfo(State::Active, {.animation = "spiked_ball", .loop = true});
  setGravityScale(_gravityScale);
  roll(kSpin);
}

void GrokkarBulletSpikeBall::updateEnemy(float dt) {
  if (_state->getState() == State::Active && _shot.tick(dt)) onAttack();
}

void GrokkarBulletSpikeBall::onAttack() {
  // A unit() of 0 shoots to the right, 0.5 straight up and 1 to the left, so no spike leaves
  // downwards.
  const Vec2 direction = Vec2{1, 0}.rotated(engine::kPi * engine::random::unit());
  launch(*this, EnemyType::GrokkarSpike, getOwner()->getPosition() + direction * kSpikeStart, direction * _spikeSpeed);
}

// Only grounds hold it up: the hero goes into it at every touch, so that it hurts him again and never bears him.
void GrokkarBulletSpikeBall::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (isGround(other)) return contact->SetFriction(1);
  contact->SetEnabled(false);
}

void GrokkarBulletSpikeBall::hitGround(b2Fixture*, b2Contact* contact) {
  // Only a normal within about 8 degrees of straight down counts as a floor. Walls and steeper
  // slopes leave it spinning and unarmed.
  if (getContactManifoldVector(contact).y > kFloorNormalY) return;
  setAngularVelocity(0);
  _state->setState(State::Active);
}

void GrokkarBulletSpikeBall::hitPlayer(b2Fixture* hero, b2Contact* contact) {
  contact->SetEnabled(false);
  auto* state = siblingOf<PlayerState>(hero);
  // Here the normal points up when the hero is on top, and 0.8 allows him about 37 degrees to
  // either side.
  if (getContactManifoldVector(contact).y > kAboveNormalY && state->getState() == State::Rotate) {
    playerJump(state->getOwner());
  } else {
    state->hit({1, HitType::EnemyBullet});
  }
}
