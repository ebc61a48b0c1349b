/*
 * Follows the hero with a purely horizontal velocity and attacks on a timer when he is near. Each
 * update measures the distance once; updateFollowTarget() then chooses the speed and between Move
 * and Idle, and updateAttack() comes last, so that its State::Attack wins over either.
 */
#include "game/enemies/stalkers/EnemyAINimbolo.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/walkers/EnemyAISpinyEgg.h"

namespace {
constexpr float kFollowDistance = 50;   // px
constexpr float kAttackDistance = 100;  // px
constexpr Vec2 kDropPoint{30, 20};

const auto kNimbolo = registerEnemy<EnemyAINimbolo, EnemyAnimationNimbolo>(EnemyType::Nimbolo);
}  // namespace

void EnemyAINimbolo::lazyInit() {
  EnemyAI::lazyInit();
  _sound->setSoundEffect("die", "enemy/nimbolo_die.mp3");
  _sound->setSoundEffect("attack", "enemy/Nimbolo_atk.mp3");
  _speed = std::abs(_config->getFloat("MoveSpeed", 0));
  _attackInterval = _config->getFloat("AttackTime", 0);
  setGravityScale(0);
}

void EnemyAINimbolo::updateEnemy(float dt) {
  if (!isActive() || !getTarget()) return;
  const float distance = std::abs(getTarget()->getPosition().x - getOwner()->getPosition().x);
  updateFollowTarget(distance);
  updateAttack(dt, distance);
}

void EnemyAINimbolo::updateFollowTarget(float distance) {
  const State state = _state->getState();
  if (state == State::Move) {
    // The facing comes first, because updateSpeed() takes its direction from it.
    updateFaceToFace();
    updateSpeed(_speed);
    if (distance < kFollowDistance) _state->setState(State::Idle);
  } else if (state == State::Idle && distance > kFollowDistance) {
    _state->setState(State::Move);
  } else {
    // Any state but Move gets here, State::Attack included, so the cloud stands still while it
    // attacks.
    updateSpeed(0);
  }
}

void EnemyAINimbolo::updateAttack(float dt, float distance) {
  // The timer also runs while the hero is out of range, so an attack may start as soon as he comes
  // within 100 px.
  if (_attackTimer > 0) _attackTimer -= dt;
  if (_attackTimer > 0 || distance >= kAttackDistance) return;
  _attackTimer = _attackInterval;
  _state->setState(State::Attack);
}

void EnemyAINimbolo::onAttack() {
  _sound->play("attack");
  // The egg appears 30 ahead of the cloud, on the side it faces, and 20 up.
  const Vec2 position = getOwner()->getPosition() + kDropPoint.scaled({getFaceSign(), 1});
  if (Node* egg = spawn(EnemyType::SpinyEgg, position)) egg->getComponent<EnemyAISpinyEgg>()->thrown = true;
}
