#include "game/enemies/EnemyState.h"

#include "game/components/SpineComponent.h"
#include "game/enemies/EnemyAI.h"

EnemyState::EnemyState() {
  setStateInfo(State::Idle, {.animation = "idle", .loop = true});
  setStateInfo(State::Move, {.animation = "move", .loop = true});
  setStateInfo(State::Jump, {.animation = "jump"});
  setStateInfo(State::Fall, {.animation = "fall"});
  setStateInfo(State::Attack, {.animation = "attack", .next = State::Idle});
  setStateInfo(State::Active, {.animation = "active", .next = State::Move});
  setStateInfo(State::Deactive, {.animation = "deactive"});
  setStateInfo(State::Fly, {.animation = "fly", .loop = true});
}

void EnemyState::lazyInit() {
  StateComponent::lazyInit();
  setState(State::Idle);
}

void EnemyState::enemyDie(int kind) {
  if (isDead()) return;
  for (const std::string& animation : {format("die%d", kind), std::string("die")}) {
    if (!_spine || !_spine->hasAnimation(animation)) continue;
    setStateInfo(State::Die, {.animation = animation, .next = State::Dead});
    break;
  }
  setNewState(hasStateInfo(State::Die) ? State::Die : State::Dead);
}

void EnemyState::setNewState(State state) {
  if (auto* enemy = state == State::Dead ? sibling<EnemyAI>() : nullptr) enemy->sendDeadEvent();
  StateComponent::setNewState(state);
}

void EnemyState::onEvent(const std::string& name) {
  if (_state != State::Attack || name != "hit") return;
  if (auto* enemy = sibling<EnemyAI>()) enemy->onAttack();
}
