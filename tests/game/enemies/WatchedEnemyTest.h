#pragma once

#include "game/enemies/EnemyAI.h"
#include "game/objects/ObjectType.h"
#include "support/StageTest.h"

/// A stage with one enemy under watch.
class WatchedEnemyTest : public StageTest {
 protected:
  /// Level ground 24 tiles long, with the hero at its left end.
  void drawField() { draw({".@......................", "########################"}); }

  void watch(EnemyType type, float column, float row, ValueMap properties = {}) {
    _enemy = place(type, cell(column, row), std::move(properties));
  }

  EnemyAI* enemy() const { return _enemy->getComponent<EnemyAI>(); }
  Vec2 where() const { return _enemy->getPosition(); }
  bool isGone() const { return _enemy->isRemoved(); }
  bool is(State wanted) const { return !isGone() && _enemy->getComponent<EnemyState>()->getState() == wanted; }
  bool runUntilIs(State wanted, int maxTicks = 600) {
    return runUntil([&] { return is(wanted); }, maxTicks);
  }
  bool isHeroHurt() const { return state()->isDead() || state()->isInvulnerable(); }

  /// Drops the hero on it. True if he bounces.
  bool stomp() {
    teleport(where() + Vec2{0, 56});
    physics()->setVelocity({0, enemy()->getVelocity().y - 300});
    return runUntil([this] { return physics()->getVelocity().y > 300; }, 20);
  }

  /// Stands the hero at its left and picks it up.
  void pickUp() {
    teleport(where() - Vec2{45, 0});
    run(5);
    send(EventId::Action);
    run(2);
    ASSERT_EQ(state()->getHandState(), HandState::Grab);
  }

  RefPtr<Node> _enemy;
};
