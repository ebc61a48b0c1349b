/*
 * Counts down while it idles facing the hero, then enters Attack and lets the "shoot" animation
 * lead back to Idle. The shot itself is launched in onAttack, which aims at where the hero stands
 * at that moment.
 */
#include "game/enemies/stalkers/EnemyAISnapvineShooter.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyShot.h"

namespace {
constexpr Vec2 kMouth{50, 50};

const auto kShooter = registerEnemy<EnemyAISnapvineShooter>(EnemyType::SnapvineShooter);
}  // namespace

void EnemyAISnapvineShooter::lazyInit() {
  PlantEnemy::lazyInit();
  _sound->setSoundEffect("attack", "enemy/plant_fireball.mp3");
  _attackTimer = _attackTime = _config->getFloat("AttackTime", 0);
  _bulletSpeed = _config->getFloat("BulletSpeed", 0);
  _state->setStateInfo(State::Attack, {.animation = "shoot", .next = State::Idle});
}

void EnemyAISnapvineShooter::updateEnemy(float dt) {
  if (_state->getState() != State::Idle) return;
  updateFaceToFace();
  _attackTimer -= dt;
  if (_attackTimer > 0) return;
  // The countdown stands still outside Idle, so two attacks lie AttackTime plus the length of the
  // animation apart.
  _attackTimer = _attackTime;
  _state->setState(State::Attack);
}

void EnemyAISnapvineShooter::onAttack() {
  if (!getTarget()) return;
  _sound->play("attack");
  // The mouth is mirrored with the facing: 50 to the right, or at (-50, 50) when it faces left.
  const Vec2 mouth = getOwner()->getPosition() + kMouth.scaled({getFaceSign(), 1});
  const Vec2 aim = (getTarget()->getPosition() - mouth).normalized();
  EnemyShot::launch(EnemyType::SnapvineBullet, *getOwner(), mouth, aim * _bulletSpeed);
}
