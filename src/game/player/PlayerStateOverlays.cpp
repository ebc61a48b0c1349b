/*
 * Lays hand and face animations over the player's body animation, finding each by the body
 * animation's name plus a suffix. Where the current state has no match, updateHands falls back to
 * normal hands and updateFaceAnimation clears the face. One-shot animations, the attack and the
 * hit face, go back to normal through their completion callbacks.
 */
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"

namespace {
constexpr int kFaceTrack = PlayerAnimation::kFaceTrack;

bool needsBothHands(State state) {
  return state == State::Down || state == State::Rotate || state == State::Climb || state == State::Stick ||
         state == State::Die;
}
}  // namespace

std::string PlayerState::findOverlay(const char* suffix) const {
  std::string name = getAnimationName(_state) + suffix;
  return _animation->hasAnimation(name) ? name : std::string();
}

void PlayerState::setHandState(HandState hand) {
  // Asking for the current hand state again does nothing, so a second attack cannot begin until
  // onComplete has brought back Normal.
  if (hand != _handState && _animation) setNewHandState(hand);
}

bool PlayerState::setNewHandState(HandState hand) {
  if (hand == HandState::Normal) {
    _animation->setHandAnimation(findOverlay("_hand_normal"), true);  // hands can rest without an animation for it
  } else if (hand == HandState::Grab) {
    if (!_animation->setHandAnimation(findOverlay("_hand_grab"), true)) return false;
  } else {
    const auto onEvent = [this](const std::string& event) {
      if (event == "hit" && !_sitting) _physics->attack();
    };
    const auto onComplete = [this] { setHandState(HandState::Normal); };
    // A refusal returns before _handState is assigned, so the hands keep the state they had.
    if (_sitting || !_animation->setHandAnimation(findOverlay("_hand_attack"), false, onEvent, onComplete))
      return false;
  }
  _handState = hand;
  return true;
}

void PlayerState::updateHands() {
  if (needsBothHands(_state)) {
    _handState = HandState::Normal;
    _animation->resetSlots();
  }
  // An attack under way is only checked for a match in the new body state; setNewHandState would
  // start it over. The other hand states loop, so they are simply set again under the new name.
  const bool goesOn =
      _handState == HandState::Attack ? !findOverlay("_hand_attack").empty() : setNewHandState(_handState);
  if (!goesOn) setNewHandState(HandState::Normal);
}

bool PlayerState::facePlays(const std::string& name) const {
  const skeleton::TrackEntry* face = _animation->getTrackInfo(kFaceTrack);
  return face && face->getName() == name;
}

void PlayerState::updateFaceAnimation() {
  const std::string face = _sitting || isDead() ? std::string() : findOverlay("_face_01");
  if (face.empty()) {
    _faceNormal = true;
    _animation->clearFace();
  } else if (_faceNormal && !facePlays(face)) {
    _animation->playFaceWithBody(face);
  }
}

void PlayerState::updateFaceAnimationHit() {
  const auto recover = [this] {
    _faceNormal = true;
    updateFaceAnimation();
  };
  const std::string face = _sitting || isDead() ? std::string() : findOverlay("_face_02");
  if (face.empty()) return recover();
  if (facePlays(face)) return;
  // While this is false, updateFaceAnimation does not put the normal face over the hit one;
  // recover sets it back before asking for the normal face.
  _faceNormal = false;
  _animation->setTrackAnimation(kFaceTrack, face, false, {}, recover);
}
