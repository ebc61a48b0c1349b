/*
 * Tracks the hero's stance and protection, and decides what a hit costs him. setNewState() derives
 * the crouch from the new state and then refreshes the hand and face tracks. A hit shrinks a
 * bigger hero, who blinks unharmed for a while, and kills a small one. Death destroys the body,
 * and the end of its animation broadcasts the event.
 */
#include "game/player/PlayerState.h"

#include "engine/actions/Actions.h"
#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerPhysics.h"

namespace {
constexpr int kBlinks = 20;
constexpr const char* kBlinkAction = "blink";
}  // namespace

PlayerState::PlayerState() {
  setStateInfo(State::Idle, {.animation = "idle", .loop = true});
  setStateInfo(State::Move, {.animation = "move", .loop = true});
  setStateInfo(State::Down, {.animation = "down", .loop = true});
  setStateInfo(State::Climb, {.animation = "climb", .sound = kClimbSound, .loop = true});
  setStateInfo(State::Jump, {.animation = "jump"});
  setStateInfo(State::Fall, {.animation = "fall"});
  setStateInfo(State::Rotate, {.animation = "rotate", .loop = true});
  setStateInfo(State::Stick, {.animation = "stick", .sound = "CHARACTER/sfx_on the wall.mp3", .loop = true});
  setStateInfo(State::Die, {.animation = "die"});
}

void PlayerState::lazyInit() {
  StateComponent::lazyInit();
  _animation = sibling<PlayerAnimation>();
  _config = sibling<PlayerConfig>();
  _physics = readySibling<PlayerPhysics>();
  setState(State::Idle);
}

void PlayerState::update(float dt) {
  if (!_invincible || _invincibleTime <= 0) return;
  _invincibleTime -= dt;
  // Clears the tint too, even if the invincibility was switched on without it.
  if (_invincibleTime <= 0) setInvincible(false, 0, true);
}

void PlayerState::setNewState(State state) {
  // Down keeps the crouch as well, since a crouched jump lands in it.
  _sitting = state == State::Down || (_sitting && (state == State::Jump || state == State::Fall));
  // The crouch is settled before this, because getAnimationName() chooses the crouched jump and
  // fall by it.
  StateComponent::setNewState(state);
  if (!_animation) return;
  if (state == State::Die) _animation->setPlayerTint(false);
  updateHands();
  updateFaceAnimation();
}

std::string PlayerState::getAnimationName(State state) const {
  if (_sitting && state == State::Jump) return "down_jump";
  if (_sitting && state == State::Fall) return "down_fall";
  return StateComponent::getAnimationName(state);
}

void PlayerState::setInvincible(bool on, float seconds, bool withEffect) {
  _invincible = on;
  _invincibleTime = seconds;
  if (withEffect && _animation) _animation->setPlayerTint(on);
}

bool PlayerState::hit(const HitInfo&) {
  if (_invulnerable) return _state != State::Die;
  if (_invincible || isDead()) return true;
  // A hit breaks off an attack, but not his grip on an item.
  if (_handState != HandState::Grab) _handState = HandState::Normal;
  if (getForm() == PlayerForm::Small) {
    playerDie();
  } else {
    shrink();
  }
  return true;
}

void PlayerState::shrink() {
  _sound->playSound("sfx/sfx_renzo_damage.mp3");
  _physics->setPlayerForm(PlayerForm::Small);
  // Cleared before setNewState(), which would otherwise carry the crouch on through a jump or
  // fall, and standup() does nothing for a small hero.
  _sitting = false;
  // The small form cannot crouch.
  setNewState(_state == State::Down ? State::Idle : _state);
  _invulnerable = true;
  // The protection lasts exactly as long as this action, whose last step ends it.
  getOwner()->runAction(
      act::sequence(act::blink(_config->invulnerableTime, kBlinks), act::call([this] { stopBlinking(); })),
      kBlinkAction);
  updateFaceAnimationHit();
}

void PlayerState::stopBlinking() {
  _invulnerable = false;
  getOwner()->setVisible(true);
}

void PlayerState::playerDie() {
  if (isDead()) return;
  _sound->playSound("sfx/sfx_lose.mp3");
  // A stopped action never reaches its last step, so stopBlinking() is called directly; otherwise
  // he could stay hidden in the middle of a blink.
  getOwner()->stopAction(kBlinkAction);
  stopBlinking();
  setState(State::Die);
  // Without a body, PlayerPhysics::update() returns at once, so he neither moves nor falls out of
  // the screen while the death plays.
  _physics->destroyBody();
  // Without a death to play, the stage would wait for "player_dead" for ever.
  if (!_animation->hasAnimation(getAnimationName(State::Die))) onEndAnimation();
}

void PlayerState::onEndAnimation() {
  // The end of any other animation is ignored. The broadcast is scheduled, not sent from within
  // this callback.
  if (_state == State::Die) getOwner()->scheduleOnce("sendevent", 0, [] { broadcast(events::kPlayerDead); });
}

PlayerForm PlayerState::getForm() const {
  // Before the form is set up he counts as small, so callers never get None.
  return _animation && _animation->getForm() != PlayerForm::None ? _animation->getForm() : PlayerForm::Small;
}

bool PlayerState::canHoldItem() const { return _physics && _physics->getHoldItem(); }

bool PlayerState::canClimbLadder() const { return _physics && _physics->canClimbLadder(); }

bool PlayerState::isOnStaticGround() const { return _physics && _physics->isOnStaticGround(); }
