#pragma once

#include "game/enemies/boss/GrokkarBulletPhysics.h"

/// A crucible that breaks on the first ground it meets. On a ceiling it leaves a row of icicles.
class GrokkarBulletCup : public GrokkarBulletPhysics {
 protected:
  void lazyInit() override;
  void hitGround(b2Fixture* ground, b2Contact* contact) override;
  /// The ceiling may be above the window.
  bool removeOutScreen() override { return false; }

 private:
  void onContactGround(b2Fixture* ceiling, b2Contact* contact);
  /// Null where there is too little ceiling to hang from.
  Node* newIce(Vec2 point);
};
