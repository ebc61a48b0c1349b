#pragma once

#include "game/enemies/EnemyAIMumpet.h"

/// A walker that the hero can pick up and throw while it is idle.
class HoldableEnemy : public EnemyAIMumpet {
 public:
  virtual bool canHold() const { return _state->getState() == State::Idle; }
  virtual void onHold() { setActive(false); }
  virtual void onThrown(Vec2 /*velocity*/) { setActive(true); }

 protected:
  void lazyInit() override;
};
