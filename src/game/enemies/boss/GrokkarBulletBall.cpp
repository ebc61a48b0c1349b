#include "game/enemies/boss/GrokkarBulletBall.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"
#include "game/physics/Seams.h"

namespace {
constexpr float kSpin = 10;  // radians a second

const auto kBall = registerGrokkarBullet<GrokkarBulletBall>(EnemyType::GrokkarBall);
}  // namespace

void GrokkarBulletBall::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  _touchesLeft = _config->getInt("live", 0);
  fly("ball");
  roll(kSpin);
}

void GrokkarBulletBall::onPreSolve(b2Fixture* other, b2Contact* contact, const b2Manifold*) {
  if (!isGround(other)) return contact->SetEnabled(false);
  smoothSeam(contact);
  contact->SetRestitution(1);
}

void GrokkarBulletBall::hitGround(b2Fixture*, b2Contact*) {
  if (--_touchesLeft <= 0) return _state->setState(State::Die);
  setAngularVelocity(-getBody()->GetAngularVelocity());
}
