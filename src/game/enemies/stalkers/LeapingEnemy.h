#pragma once

#include "game/enemies/EnemyAI.h"

/// Lies in wait under a liquid, on screen or off, and leaps through every ground while the hero is in its trigger area.
class LeapingEnemy : public EnemyAI {
 public:
  LeapingEnemy() { setMaskBits(PhysicsCategory::Player); }

 protected:
  void lazyInit() override;

  bool isTriggered() const { return getTarget() && _trigger.contains(getTarget()->getPosition()); }
  void leap();
  /// Shows whether it is rising or falling.
  void updateFlight();

 private:
  Vec2 _launchVelocity;
  Rect _trigger;
};
