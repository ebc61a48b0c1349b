/*
 * Hops in Fly, launching again on each landing, until a stomp takes it to Fall and the ground to
 * Move. The trodder's code handles the other states.
 */
#include "game/enemies/walkers/EnemyAICarapoWingtrodder.h"

#include "game/components/ConfigComponent.h"
#include "game/enemies/EnemyManager.h"

namespace {
constexpr std::string_view kRising = "fly";
constexpr std::string_view kSinking = "fly2";
constexpr float kRisingPace = 3;
constexpr float kSinkingPace = 1.6f;

const auto kCarapoWingtrodder = registerEnemy<EnemyAICarapoWingtrodder>(EnemyType::CarapoWingtrodder);
}  // namespace

void EnemyAICarapoWingtrodder::lazyInit() {
  EnemyAICarapoTrodder::lazyInit();
  _sound->setSoundEffect("falling", "enemy/wingt_die_1.mp3");
  _jumpSpeed = _config->getFloat("JumpSpeed", 0);
  _state->setState(State::Fly);
  _hopsRight = getFaceDirection();
}

void EnemyAICarapoWingtrodder::updateEnemy(float dt) {
  if (_state->getState() == State::Fly) return updateHop();
  if (_state->getState() != State::Fall) return EnemyAICarapoTrodder::updateEnemy(dt);
  if (isOnGround()) _state->setState(State::Move);
}

void EnemyAICarapoWingtrodder::updateHop() {
  // A wall met in mid-air only turns the next hop; the facing follows on landing.
  if (hitWall(_hopsRight)) _hopsRight = !_hopsRight;
  if (isOnGround()) {
    setFaceDirection(_hopsRight);
    setVelocity({getFaceSign() * _moveSpeed, _jumpSpeed});
  }
  setFlyAnimation(getVelocity().y > 0 ? kRising : kSinking);
}

void EnemyAICarapoWingtrodder::setFlyAnimation(std::string_view name) {
  const skeleton::TrackEntry* playing = _animation->getTrackInfo(SpineComponent::kBodyTrack);
  // updateHop asks on every step, and restarting a running animation would hold it at its first
  // frame.
  if (playing && playing->getName() == name) return;
  _animation->setAnimation(name, false);
  _animation->updateTrack(SpineComponent::kBodyTrack, name, name == kRising ? kRisingPace : kSinkingPace);
}

void EnemyAICarapoWingtrodder::onPlayerJumpOnHeader(Node* hero) {
  // loseWings leaves it in Fall, so the next check catches the same stomp, which then costs the
  // wings and nothing more. Further stomps during the drop only bounce the hero.
  if (_state->getState() == State::Fly) loseWings();
  if (_state->getState() == State::Fall) return playerJump(hero);
  EnemyAICarapoTrodder::onPlayerJumpOnHeader(hero);
}
