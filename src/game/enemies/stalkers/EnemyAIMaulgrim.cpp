/*
 * Paces through PacingEnemy and starts a hand animation whenever the attack timer has run out. The
 * mallets leave only at that animation's "hit" event, which calls onAttack().
 */
#include "game/enemies/stalkers/EnemyAIMaulgrim.h"

#include <numbers>

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyShot.h"

namespace {
constexpr float kFanAngle = 15 * std::numbers::pi_v<float> / 180;  // from the first mallet to the last
constexpr Vec2 kHand{20, 50};

const auto kMaulgrim = registerEnemy<EnemyAIMaulgrim>(EnemyType::Maulgrim);
}  // namespace

void EnemyAIMaulgrim::lazyInit() {
  PacingEnemy::lazyInit();
  _sound->setSoundEffect("die", "enemy/Hammer_die.mp3");
  _sound->setSoundEffect("attack", "enemy/Hammer_atk.mp3");
  _sound->setSoundEffect("jump", "enemy/Hammer_jump.mp3");
  _bulletVelocity = _config->getPoint("bulletVelocity");
  _attackCount = static_cast<int>(_config->getFloat("AttackCount", 0));
  // The timer starts full, so the first attack comes one interval after the start.
  _attackTimer = _attackInterval = _config->getFloat("AttackTime", 0);
}

void EnemyAIMaulgrim::updateEnemy(float dt) {
  if (isDead()) return;
  updatePacing(dt);
  if (_attackTimer > 0) {
    _attackTimer -= dt;
  } else {
    attack();
    _attackTimer = _attackInterval;
  }
}

void EnemyAIMaulgrim::attack() {
  playHandAttack([this](const std::string& event) {
    if (event == "hit") onAttack();
  });
}

void EnemyAIMaulgrim::onAttack() {
  _sound->play("attack");
  const Vec2 facing{getFaceSign(), 1};
  const Vec2 hand = getOwner()->getPosition() + kHand.scaled(facing);
  // Three mallets leave at +7.5, 0 and -7.5 degrees from _bulletVelocity. A single one takes a
  // step of 0, which avoids a division by zero, and leaves at +7.5.
  const float step = _attackCount > 1 ? kFanAngle / static_cast<float>(_attackCount - 1) : 0;
  for (int index = 0; index < _attackCount; ++index) {
    const Vec2 velocity = _bulletVelocity.rotated(kFanAngle / 2 - step * static_cast<float>(index));
    // Mirrored only after the turn, so that the fan has the same shape and order to both sides.
    EnemyShot::launch(EnemyType::MaulgrimBullet, *getOwner(), hand, velocity.scaled(facing));
  }
}
