/*
 * Sends a shot along its launch velocity without gravity, turned once to face that way: straight
 * up, an angle of pi/2, becomes a rotation of -90.
 */
#include "game/enemies/boss/GrokkarFireballPhysics.h"

#include "game/enemies/EnemyManager.h"

namespace {
const auto kFireball = registerEnemy<GrokkarFireballPhysics>(EnemyType::GrokkarFireball);
}

void GrokkarFireballPhysics::lazyInit() {
  EnemyShot::lazyInit();
  setGravityScale(0);
  getOwner()->setRotation(-engine::toDegrees(_launchVelocity.angle()));
  updatePhysicsTransform();
  _state->setStateInfo(State::Move, {.animation = "fire_ball", .loop = true});
  _state->setState(State::Move);
}
