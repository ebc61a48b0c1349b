/*
 * Flies a piece straight, with the spin that the bursting piano hands it before its lazyInit()
 * runs.
 */
#include "game/enemies/boss/GrokkarBulletPianoPiece.h"

#include "game/enemies/boss/GrokkarBulletAnimation.h"

namespace {
const auto kPianoPiece = registerGrokkarBullet<GrokkarBulletPianoPiece>(EnemyType::GrokkarPianoPiece);
}

void GrokkarBulletPianoPiece::lazyInit() {
  GrokkarBulletPhysics::lazyInit();
  fly("piano_piece");
  setAngularVelocity(_spin);
}
