/*
 * Picks the hero's skeleton by form and drives its animation tracks from the physics and the
 * state. Every update matches the speed of the walking and climbing tracks to the hero's velocity
 * and renews the dust while he sticks to a wall. A growing form first plays an effect, during
 * which the skeletons stand still; its events swap the skeleton and its end sets them going again.
 * Tint and face run on tracks of their own, over the body's animation.
 */
#include "game/player/PlayerAnimation.h"

#include <algorithm>

#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/player/PlayerConfig.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr float kMoveReferenceSpeed = 236;  // px/s, at which the two rates below apply
constexpr float kLegRate = 1.2f;
constexpr float kArmRate = 1.3f;
constexpr float kClimbReferenceSpeed = 217;  // px/s, at which "climb" plays as drawn
constexpr float kMissingDustTime = 1;        // s before a puff that could not be shown is tried again
}  // namespace

void PlayerAnimation::lazyInit() {
  _physics = sibling<PlayerPhysics>();
  _state = sibling<PlayerState>();
  _sound = sibling<SoundComponent>();
  for (const std::string& name : sibling<PlayerConfig>()->animation) {
    // The index is taken before the skeleton is added. A failed one still gets an entry, so that
    // the list stays in line with the forms.
    const int index = static_cast<int>(getSpines().size());
    _spineOfForm.push_back(addSpine(name) ? index : -1);
  }
  _transformEffect = newAnim("effect_transform");
  if (!_transformEffect) return;
  _transformEffect->setVisible(false);
  getOwner()->addChild(_transformEffect);
}

void PlayerAnimation::update(float dt) {
  updateMove();
  updateClimb();
  if (_state->getState() != State::Stick) return;
  _stickDustTimer -= dt;
  // The timer is set to the length of the puff just shown, so the next one starts about when it
  // ends.
  if (_stickDustTimer <= 0) _stickDustTimer = showDust("effect_stick");
}

void PlayerAnimation::updateMove() {
  // At 118 px/s the pace is 0.5, so the legs play at 0.6 and the arms at 0.65.
  const float pace = std::abs(_physics->getVelocity().x) / kMoveReferenceSpeed;
  updateTrack(kBodyTrack, "move", kLegRate * pace);
  updateTrack(kHandTrack, "move_hand_normal", kArmRate * pace);
}

void PlayerAnimation::updateClimb() {
  if (_state->getState() != State::Climb) return;
  const Vec2 velocity = _physics->getVelocity();
  // The faster axis counts, not the sum: climbing at 217 px/s both up and sideways still gives a
  // pace of 1.
  const float pace = std::max(std::abs(velocity.x), std::abs(velocity.y)) / kClimbReferenceSpeed;
  updateTrack(kBodyTrack, "climb", pace);
  if (pace > 0) {
    _sound->resumeSoundLoop(PlayerState::kClimbSound);
  } else {
    _sound->pauseSoundLoop(PlayerState::kClimbSound);
  }
}

bool PlayerAnimation::setAnimation(std::string_view name, bool loop, EventCallback onEvent,
                                   CompleteCallback onComplete) {
  // Makes the first puff due at the next update in the Stick state, whatever was left on the
  // timer.
  if (name == "stick") _stickDustTimer = 0;
  if (name == "move") {
    // The caller's listener is wrapped, not replaced: it still gets every event, after the dust
    // has been dealt with.
    onEvent = [this, forward = std::move(onEvent)](const std::string& event) {
      if (event == "startmove" && _physics->isRun()) showDust("effect_run");
      if (forward) forward(event);
    };
  }
  return SpineComponent::setAnimation(name, loop, std::move(onEvent), std::move(onComplete));
}

void PlayerAnimation::setPlayerForm(PlayerForm form) {
  // The form changes at once, so getForm() already answers the new one while the effect still
  // shows the old skeleton.
  const PlayerForm old = std::exchange(_form, form);
  // The order of the PlayerForm values decides what growing is. The first form, coming after None,
  // appears without the effect.
  const bool grows = old != PlayerForm::None && form > old;
  if (grows && _transformEffect && _transformEffect->hasAnimation("transform")) {
    transform();
  } else {
    showForm();
  }
}

void PlayerAnimation::showForm() { selectSpine(_spineOfForm.at(static_cast<std::size_t>(_form))); }

void PlayerAnimation::transform() {
  broadcast(events::kPlayerTransformStart);
  for (SpineNode* spine : getSpines()) spine->setPaused(true);
  _transformEffect->setVisible(true);
  skeleton::TrackEntry* entry = _transformEffect->setAnimation(kBodyTrack, "transform", false);
  // Any event in the effect's animation swaps the skeleton. The call in endTransform() covers an
  // animation that has no events.
  entry->setEventListener([this](const std::string&) { showForm(); });
  entry->setCompleteListener([this] { endTransform(); });
}

void PlayerAnimation::endTransform() {
  showForm();
  _transformEffect->setVisible(false);
  broadcast(events::kPlayerTransformEnd);
  for (SpineNode* spine : getSpines()) spine->setPaused(false);
}

void PlayerAnimation::resetSlots() {
  if (_form != PlayerForm::None) showForm();
  for (SpineNode* spine : getSpines()) spine->setSlotsToSetupPose();
}

void PlayerAnimation::setPlayerTint(bool on) {
  // All skeletons are tinted, not just the visible one, so a change of form keeps the tint.
  for (SpineNode* spine : getSpines()) {
    spine->setTwoColorTint(on);
    if (!on) {
      spine->clearTrack(kTintTrack);
      spine->setSlotsToSetupPose();  // or the last colour would stay
    } else if (spine->hasAnimation("tint")) {
      spine->setAnimation(kTintTrack, "tint", true);
    }
  }
}

void PlayerAnimation::playFaceWithBody(std::string_view name) {
  const skeleton::TrackEntry* body = getTrackInfo(kBodyTrack);
  if (!body || !setTrackAnimation(kFaceTrack, name, body->isLooping())) return;
  // The face starts at the body's present time instead of 0: with the body 0.4 s into its
  // animation, the face begins at 0.4 s as well.
  for (SpineNode* spine : getSpines()) {
    if (skeleton::TrackEntry* face = spine->getCurrent(kFaceTrack)) face->setTrackTime(body->getTrackTime());
  }
}

void PlayerAnimation::clearFace() {
  if (!getTrackInfo(kFaceTrack)) return;
  clearTrack(kFaceTrack);
  // Clearing a track leaves the slots as it last posed them, so the face would stay without this.
  setToSetupPose();
}

float PlayerAnimation::showDust(std::string_view animation) {
  SpineNode* dust = leaveEffect("effect_charater", animation);
  if (!dust) return kMissingDustTime;
  dust->setScaleX(getFaceDirection() ? 1 : -1);
  const skeleton::TrackEntry* entry = dust->getCurrent(kBodyTrack);
  return entry ? entry->getDuration() : kMissingDustTime;
}

void PlayerAnimation::showHitEffect() { leaveEffect("effect_hit", "effect_hit"); }

SpineNode* PlayerAnimation::leaveEffect(const std::string& skeleton, std::string_view animation) {
  return playEffectAt(*getOwner(), skeleton, animation, getOwner()->getZOrder());
}
