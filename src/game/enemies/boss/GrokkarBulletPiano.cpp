/*
 * Flies a spinning projectile that ends at its first touch of a ground: it launches pieces back
 * the way it came, each turned by a random angle, and then shatters.
 */
#include "game/enemies/boss/GrokkarBulletPiano.h"

#include "engine/base/Random.h"
#include "game/components/ConfigComponent.h"
#include "game/enemies/boss/GrokkarBulletAnimation.h"
#include "game/enemies/boss/GrokkarBulletPianoPiece.h"

namespace {
constexpr float kSpin = 10;  // radians a second

const auto kPiano = registerGrokkarBullet<GrokkarBulletPiano>(EnemyType::GrokkarPiano);
}  // namespace

void GrokkarBulletPiano::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("piano");
  setDeathAnimation("piano_explode");
  roll(kSpin);
}

void GrokkarBulletPiano::hitGround(b2Fixture*, b2Contact* contact) {
  // A contact without manifold points has no place for the pieces to start from, so the piano then
  // breaks without them.
  if (contact->GetManifold()->pointCount > 0) scatterPieces(getGlobalContactPoint(contact));
  shatter();
}

void GrokkarBulletPiano::scatterPieces(Vec2 from) {
  const float spread = engine::toRadians(_config->getFloat("pieceAngle", 0));
  const Vec2 back = -getVelocity().normalized() * _initVelocity.length();
  for (int left = _config->getInt("pieceCount", 0); left > 0; --left) {
    // With a pieceAngle of 60, a unit() of 0 turns a piece by +30 degrees and a unit() of 1 by
    // -30.
    const float turn = spread / 2 - spread * engine::random::unit();
    auto* piece = launch<GrokkarBulletPianoPiece>(*this, EnemyType::GrokkarPianoPiece, from, back.rotated(turn));
    if (piece) piece->setInittAngularVelocity((turn >= 0) == (back.x >= 0) ? kSpin : -kSpin);
  }
}
