#include "game/enemies/boss/GrokkarBulletPhysics.h"

#include "game/player/PlayerState.h"

void GrokkarBulletPhysics::lazyInit() {
  EnemyBullet::lazyInit();
  setDeathAnimation("dead");
  setFixedRotation(false);
  setGravityScale(0);
  setVelocity(_initVelocity);
}

void GrokkarBulletPhysics::onBeginContact(b2Fixture* other, b2Contact* contact) {
  if (isGround(other)) {
    hitGround(other, contact);
  } else if (isHero(other)) {
    hitPlayer(other, contact);
  }
}

void GrokkarBulletPhysics::hitPlayer(b2Fixture* hero, b2Contact* contact) {
  contact->SetEnabled(false);
  if (siblingOf<PlayerState>(hero)->hit({1, HitType::EnemyBullet})) shatter();
}

void GrokkarBulletPhysics::fly(std::string animation) {
  _state->setStateInfo(State::Move, {.animation = std::move(animation), .loop = true});
  _state->setState(State::Move);
}

void GrokkarBulletPhysics::setDeathAnimation(std::string animation) {
  _state->setStateInfo(State::Die, {.animation = std::move(animation), .next = State::Dead});
}

void GrokkarBulletPhysics::roll(float rate) { setAngularVelocity(_initVelocity.x > 0 ? -rate : rate); }

void GrokkarBulletPhysics::pointAhead() {
  setFixedRotation(true);
  setBodyTransform(getPosition(), engine::toDegrees(_initVelocity.angle()));
  updateNodeTransform();
}

void GrokkarBulletPhysics::shatter() {
  destroyBody();
  getOwner()->setRotation(0);
  _state->setState(State::Die);
}
