#include "game/enemies/boss/EnemyAIGrokkar.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyShot.h"
#include "game/enemies/boss/GrokkarAnimation.h"
#include "game/enemies/boss/GrokkarWeapons.h"
#include "game/enemies/boss/Launchable.h"

namespace {
constexpr int kHitTrack = 2;
constexpr int kInvincibleTrack = 3;
constexpr int kStompDamage = 2;
constexpr int kDefeated = 0;  // his own kind of death
constexpr Vec2 kLongThrow{130, 150};
constexpr Vec2 kShortThrow{110, 150};
constexpr Vec2 kMouth{100, 120};

const auto kGrokkar = registerEnemy<EnemyAIGrokkar, GrokkarAnimation>(EnemyType::Grokkar);
}  // namespace

void EnemyAIGrokkar::lazyInit() {
  PacingEnemy::lazyInit();
  initWeapon();
  initSounds();
  _attackTimer = Countdown(_config->getFloat("AttackTime", 0));
  _shootTimer = Countdown(_config->getFloat("ShootTime", 0));
  _fireballSpeed = _config->getFloat("FireballSpeed", 0);
  _stunTime = _config->getFloat("stunTime", 0);
  _invincibleTime = _config->getFloat("invincibleTime", 0);
  _hitPoints = _config->getInt("hp", 0);
  _animation->setTwoColorTint(true);
  _state->setStateInfo(State::Hurt, {.animation = "hurt", .loop = true});
}

void EnemyAIGrokkar::initWeapon() { _weapon = addGrokkarWeapon(*getOwner(), _config->getInt("weapon", 0)); }

void EnemyAIGrokkar::initSounds() {
  _sound->setSoundEffect("die", "BOSS/Grokkar_die.mp3");
  _sound->setSoundEffect("shoot", "BOSS/Grokkar_fireball.mp3");
  _sound->setSoundEffect("attack", "BOSS/Grokkar_atk.mp3");
  _sound->setSoundEffect("jump", "BOSS/Grokkar_jump.mp3");
  _sound->setSoundEffect("on_land", "BOSS/Grokkar_land.mp3");
}

void EnemyAIGrokkar::updateEnemy(float dt) {
  if (isDead()) return;
  if (_invincible) {
    _invincibleTimer -= dt;
    if (_invincibleTimer <= 0) setInvincible(false);
  }
  if (_state->getState() == State::Hurt) return updateStun(dt);
  if (_state->getState() != State::Attack) updatePacing(dt);
  if (_attacking) return;
  if (_attackTimer.tick(dt)) {
    attack();
  } else if (isOnGround() && _shootTimer.tick(dt)) {
    shoot();
  }
}

void EnemyAIGrokkar::updateStun(float dt) {
  setVelocityX(0);
  _stunTimer -= dt;
  if (_stunTimer <= 0) setState(State::Idle);
}

// The hands keep their place in their cycle from one gait to the next.
void EnemyAIGrokkar::updateHandState() {
  const skeleton::TrackEntry* before = _animation->getTrackInfo(SpineComponent::kHandTrack);
  const float time = before ? before->getTrackTime() : 0;
  PacingEnemy::updateHandState();
  if (skeleton::TrackEntry* hands = _animation->getTrackInfo(SpineComponent::kHandTrack)) hands->setTrackTime(time);
}

void EnemyAIGrokkar::attack() {
  playHandAttack([this](const std::string& event) {
    if (event == "hit1") onAttack(kLongThrow);
    if (event == "hit2") onAttack(kShortThrow);
  });
}

void EnemyAIGrokkar::onAttack(Vec2 offset) {
  _sound->play("attack");
  if (_weapon) _weapon->onAttack(offset);
}

void EnemyAIGrokkar::shoot() {
  _sound->play("shoot");
  setVelocityX(0);
  _animation->clearTrack(SpineComponent::kHandTrack);
  const auto onEvent = [this](const std::string& event) {
    if (event == "shoot") onShoot();
  };
  _attacking = _animation->setAnimation("shoot", true, onEvent, [this] {
    _attacking = false;
    _state->setState(State::Idle);
  });
  // His skeletons have no animation for this state, so "shoot" plays on.
  if (_attacking) _state->setState(State::Attack);
}

void EnemyAIGrokkar::onShoot() {
  const Vec2 mouth = getOwner()->getPosition() + kMouth.scaled({getFaceSign(), 1});
  EnemyShot::launch(EnemyType::GrokkarFireball, *getOwner(), mouth, aimAtHero(mouth, _fireballSpeed));
}

void EnemyAIGrokkar::onPlayerJumpOnHeader(Node* hero) {
  if (_invincible) return onHitPlayer(hero);
  playerJump(hero);
  if (!survives(kStompDamage)) return;
  _animation->clearTrack(kHitTrack);
  setState(State::Hurt);
  _stunTimer = _stunTime;
  setInvincible(true, _invincibleTime);
}

bool EnemyAIGrokkar::hit(const HitInfo& info) {
  const bool hurts = info.type == HitType::PlayerBullet || info.type == HitType::Shell;
  if (hurts && survives(1)) playEffectOnce(kHitTrack, "effect_hit");
  return true;
}

bool EnemyAIGrokkar::survives(int damage) {
  _hitPoints -= damage;
  if (_hitPoints <= 0) die(kDefeated);
  return _hitPoints > 0;
}

void EnemyAIGrokkar::die(int kind) {
  _hitPoints = 0;
  _animation->clearTrack(kHitTrack);
  // The glow of his last stun ends with him, or it would shine on through his death.
  setInvincible(false);
  PacingEnemy::die(kind);
}

void EnemyAIGrokkar::setInvincible(bool invincible, float seconds) {
  if (std::exchange(_invincible, invincible) == invincible) return;
  _invincibleTimer = seconds;
  if (invincible) {
    _animation->setTrackAnimation(kInvincibleTrack, "effect_invin", true);
  } else {
    playEffectOnce(kInvincibleTrack, "effect_endinvin");
  }
}

void EnemyAIGrokkar::playEffectOnce(int track, std::string_view animation) {
  _animation->setTrackAnimation(track, animation, false, {}, [this, track] { _animation->clearTrack(track); });
}
