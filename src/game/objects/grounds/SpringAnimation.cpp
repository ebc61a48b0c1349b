/*
 * Steps a spring through its phases on the events of its "active" animation, and tells the sibling
 * SpringPhysics when the release ends.
 */
#include "game/objects/grounds/SpringAnimation.h"

#include "game/components/SoundComponent.h"
#include "game/objects/grounds/SpringPhysics.h"

void SpringAnimation::active() {
  if (_phase != Phase::Idle) return;
  const auto hear = [this](const std::string& event) { onEvent(event); };
  // The phase changes only if the animation starts; otherwise the spring stays idle and can be
  // triggered again.
  if (setAnimation("active", false, hear, [this] { rest(); })) _phase = Phase::Pressed;
}

void SpringAnimation::onEvent(const std::string& event) {
  if (event == "begin") {
    if (auto* sound = sibling<SoundComponent>()) sound->playSound(kSound);
    _phase = Phase::Springing;
  } else if (event == "end") {
    _phase = Phase::Released;
    finishedRelease();
  }
}

void SpringAnimation::finishedRelease() { sibling<SpringPhysics>()->finishedRelease(); }

void SpringAnimation::rest() {
  clearTrack(kBodyTrack);
  setToSetupPose();
  _phase = Phase::Idle;
}
