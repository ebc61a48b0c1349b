#pragma once

#include "game/components/StateComponent.h"

/// The states that all enemies share, and their way of dying.
class EnemyState : public StateComponent {
 public:
  static constexpr std::string_view kName = "EnemyState";

  EnemyState();

  /// Plays the animation for that kind of death, if there is one, and then removes the node.
  void enemyDie(int kind);
  void setNewState(State state) override;

 protected:
  void lazyInit() override;
  void onEvent(const std::string& name) override;
};
