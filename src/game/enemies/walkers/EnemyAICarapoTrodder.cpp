/*
 * Runs the shell's cycle as a state machine: updateEnemy picks a speed for each state, while
 * stomps, touches and throws change the state. A slide does not follow the facing but
 * _slideDirection, which a kick or a throw sets before Attack begins. A countdown started by
 * setToShell brings a resting shell back out. Winged, armoured and ledge-wary kinds build on these
 * methods.
 */
#include "game/enemies/walkers/EnemyAICarapoTrodder.h"

#include "game/components/ConfigComponent.h"
#include "game/components/Terrain.h"
#include "game/enemies/EnemyManager.h"

namespace {
constexpr int kHeadTrack = 1;
constexpr const char* kWalkingHead = "head1";
constexpr const char* kLosingWings = "head2";
constexpr float kSlideToWalkRatio = 3;

const auto kTrodder = registerEnemy<EnemyAICarapoTrodder>(EnemyType::CarapoTrodder);
}  // namespace

void EnemyAICarapoTrodder::lazyInit() {
  HoldableEnemy::lazyInit();
  _sound->setSoundEffect("die_2", "enemy/Carapo_die_fly.mp3");
  _sound->setSoundEffect("deactive", "enemy/carapo_die_normal.mp3");
  _sound->setSoundEffect("impact", "enemy/Coat_impact.mp3");
  _idleTime = _config->getFloat("IdleTime", 0);
  // Without an "ActiveSpeed" the shell slides at three times its walking speed, so 60 gives 180.
  _slideSpeed = _config->getFloat("ActiveSpeed", kSlideToWalkRatio * _moveSpeed);
  _state->setStateInfo(State::Deactive, {.animation = "deactive", .next = State::Idle});
  // A kicked shell slides until something stops it, not for one turn of its animation.
  _state->setStateInfo(State::Attack, {.animation = "attack", .loop = true});
  // Remembers whether the head animation could be set; where it could not, updateLook leaves the
  // head track alone.
  _hasHead = _animation->setTrackAnimation(kHeadTrack, kWalkingHead, true);
}

void EnemyAICarapoTrodder::updateEnemy(float dt) {
  if (!isActive()) return;
  switch (_state->getState()) {
    case State::Move:
      updateMove(_moveSpeed);
      break;
    case State::Attack:
      updateMove(_slideSpeed);
      break;
    case State::Idle:
      updateRest(dt);
      break;
    case State::Active:
    case State::Deactive:
      updateMove(0);
      break;
    default:
      break;
  }
  updateLook();
}

void EnemyAICarapoTrodder::updateRest(float dt) {
  updateMove(0);
  // A timer that starts at zero or below never wakes the shell. Otherwise it wakes on the one step
  // that uses the time up.
  if (_wakeUpTimer <= 0) return;
  _wakeUpTimer -= dt;
  if (_wakeUpTimer > 0) return;
  _state->setState(State::Active);
  _sound->play("active");
}

void EnemyAICarapoTrodder::updateMove(float speed) {
  if (!isAttack()) return HoldableEnemy::updateMove(speed);
  // Turns round before the speed is set, so that it already leaves the wall in this step. Terrain
  // gets the hit first and may break.
  if (b2Fixture* wall = hitWall(_slideDirection > 0)) {
    if (auto* terrain = of<Terrain>(wall)) terrain->destroyGround(wall, HitType::Shell);
    _slideDirection = -_slideDirection;
    _sound->play("impact");
  }
  setVelocityX(_slideDirection * speed);
}

void EnemyAICarapoTrodder::updateLook() {
  // A shell rolls the way it slides, whichever way its owner faces.
  if (SpineNode* spine = _animation->getCurrentSpine()) {
    spine->setScaleX(isAttack() && _slideDirection != getFaceSign() ? -1 : 1);
  }
  const State state = _state->getState();
  // The exchange stores the new state as it compares, so the head is touched only on the step in
  // which the state changes and its animation is not restarted each time.
  if (!_hasHead || std::exchange(_lastHeadState, state) == state) return;
  if (state == State::Move) {
    _animation->setTrackAnimation(kHeadTrack, kWalkingHead, true);
  } else {
    clearHead();
  }
}

void EnemyAICarapoTrodder::clearHead() {
  _animation->clearTrack(kHeadTrack);
  // Clearing a track leaves the bones where it last put them, so the pose has to be restored too.
  _animation->setToSetupPose();
}

void EnemyAICarapoTrodder::setToShell(float seconds) {
  // The countdown does not run yet: it starts once this state's animation has led to Idle.
  _state->setState(State::Deactive);
  _wakeUpTimer = seconds;
}

void EnemyAICarapoTrodder::withdraw() {
  setToShell(_idleTime);
  _sound->play("deactive");
}

void EnemyAICarapoTrodder::loseWings() {
  setVelocity({});
  _state->setState(State::Fall);
  _sound->play("falling");
  // The winged kinds skip updateLook while they fall, so this head plays undisturbed until they
  // land.
  _animation->setTrackAnimation(kHeadTrack, kLosingWings, false);
}

void EnemyAICarapoTrodder::onPlayerJumpOnHeader(Node* hero) {
  // In the air a stomp is ignored, the hero's bounce included.
  if (!isOnGround()) return;
  if (_state->getState() == State::Idle) {
    // Landing on a resting shell is a kick, just like touching it from the side.
    onHitPlayer(hero);
  } else if (isAttack()) {
    // The wake-up timer is kept from before the kick: a shell kicked with 2 s left comes out 2 s
    // after this stomp.
    _state->setState(State::Idle);
    _sound->play("deactive");
  } else {
    withdraw();
  }
  playerJump(hero);
}

void EnemyAICarapoTrodder::onHitPlayer(Node* hero) {
  const float towardsHero = hero->getPosition().x - getOwner()->getPosition().x;
  if (_state->getState() == State::Idle) {
    // It slides away from the hero. With him at 120 and the shell at 100 the difference is 20, so
    // it goes left.
    _slideDirection = towardsHero > 0 ? -1 : 1;
    _state->setState(State::Attack);
    return;
  }
  // A sliding shell hurts only a hero it moves towards. Otherwise the one who has just kicked it
  // would be hurt by it as it leaves.
  const bool approaches = towardsHero < 0 ? getVelocity().x < 0 : getVelocity().x > 0;
  if (!isAttack() || approaches) HoldableEnemy::onHitPlayer(hero);
}

void EnemyAICarapoTrodder::onHitEnemy(Node* other) {
  auto* enemy = other->getComponent<EnemyAI>();
  if (!enemy || !isAttack()) return;
  const auto* shell = dynamic_cast<EnemyAICarapoTrodder*>(enemy);
  // Asked before the hit below, which may end the other shell's slide. Two sliding shells thus
  // both suffer.
  const bool breaksUs = enemy->getType() == EnemyType::Grokkar || (shell && shell->isAttack());
  enemy->hit({1, HitType::Shell});
  if (breaksUs) die(kKnockedAway);
}

void EnemyAICarapoTrodder::onHold() {
  HoldableEnemy::onHold();
  _state->setState(State::Idle);
}

void EnemyAICarapoTrodder::onThrown(Vec2 velocity) {
  HoldableEnemy::onThrown(velocity);
  _slideDirection = velocity.x > 0 ? 1 : -1;
  // A throw without sideways speed just sets the shell down to rest.
  _state->setState(velocity.x == 0 ? State::Idle : State::Attack);
  setVelocity(velocity);
}

// While inactive, as when it is carried, it is not removed for being off screen.
bool EnemyAICarapoTrodder::removeOutScreen() { return isActive() && HoldableEnemy::removeOutScreen(); }

void EnemyAICarapoTrodder::die(int kind) {
  // Done first, so that the head does not play on over what the base shows.
  clearHead();
  HoldableEnemy::die(kind);
}
