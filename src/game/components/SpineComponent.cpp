/*
 * Drives a list of skeletons as if they were one. Animations are set on all of them, hidden ones
 * included, so that selectSpine can switch forms without restarting anything. Questions such as
 * hasAnimation and the bounding box go to _current, which is null until a skeleton has been
 * selected. listen attaches the callbacks to each track entry and lets only those of the current
 * skeleton through.
 */
#include "game/components/SpineComponent.h"

#include <algorithm>

#include "game/components/SpineManager.h"
#include "game/core/Utils.h"

namespace {
constexpr const char* kInLevelAtlas = "ingame_anim";
constexpr const char* kBodyBoxSlot = "body_box";
}  // namespace

SpineNode* SpineComponent::newAnim(const std::string& name) {
  return SpineManager::_singleton->newAnim(name, kInLevelAtlas, 1);
}

SpineNode* SpineComponent::playEffectAt(const Node& place, const std::string& skeleton, std::string_view animation,
                                        int zOrder) {
  SpineNode* effect = place.getParent() ? newAnim(skeleton) : nullptr;
  if (!effect) return nullptr;
  // The position is in the parent's space, and the effect goes under the same parent, so it can be
  // taken over unchanged.
  effect->setPosition(place.getPosition());
  place.getParent()->addChild(effect, zOrder);
  effect->playOnceAndRemove(animation);
  return effect;
}

SpineNode* SpineComponent::addSpine(const std::string& name, int index) {
  SpineNode* spine = newAnim(name);
  if (!spine) return nullptr;
  spine->setVisible(false);
  getOwner()->addChild(spine);
  // In a list of two, index 0 or 1 inserts before that skeleton; 2 or kAppend puts the new one at
  // the end.
  const bool inside = index >= 0 && index < std::ssize(_spines);
  _spines.emplace(inside ? _spines.begin() + index : _spines.end(), spine);
  return spine;
}

void SpineComponent::selectSpine(int index) {
  if (index < 0 || index >= std::ssize(_spines)) return;
  // A plain pointer, kept valid by the reference in _spines. It follows the skeleton and not the
  // index, so a later insertion does not change which one is current.
  _current = _spines[index].get();
  for (const auto& spine : _spines) spine->setVisible(spine.get() == _current);
}

bool SpineComponent::hasAnimation(std::string_view name) const { return _current && _current->hasAnimation(name); }

bool SpineComponent::setTrackAnimation(int track, std::string_view name, bool loop, EventCallback onEvent,
                                       CompleteCallback onComplete) {
  if (!hasAnimation(name)) return false;
  // The callbacks are passed by reference and copied for each entry, so they must not be moved
  // inside the loop.
  for (const auto& spine : _spines) listen(spine.get(), spine->setAnimation(track, name, loop), onEvent, onComplete);
  return true;
}

bool SpineComponent::setAnimation(std::string_view name, bool loop, EventCallback onEvent,
                                  CompleteCallback onComplete) {
  return setTrackAnimation(kBodyTrack, name, loop, std::move(onEvent), std::move(onComplete));
}

bool SpineComponent::setHandAnimation(std::string_view name, bool loop, EventCallback onEvent,
                                      CompleteCallback onComplete) {
  // Comes before the check, so that a missing animation leaves the hands without the old one.
  clearTrack(kHandTrack);
  if (!hasAnimation(name)) return false;
  for (const auto& spine : _spines) {
    const skeleton::TrackEntry* body = spine->getCurrent(kBodyTrack);
    // With a body animation that plays once, a hand animation asked to loop also plays once. With
    // nothing on the body track, the caller's wish stands.
    const bool loops = loop && (!body || body->isLooping());
    listen(spine.get(), spine->setAnimation(kHandTrack, name, loops), onEvent, onComplete);
  }
  return true;
}

void SpineComponent::clearTrack(int track) {
  for (const auto& spine : _spines) spine->clearTrack(track);
}

void SpineComponent::updateTrack(int track, std::string_view name, float timeScale) {
  for (const auto& spine : _spines) {
    skeleton::TrackEntry* entry = spine->getCurrent(track);
    // The name is checked because the track may have moved on to another animation, whose speed
    // must stay as it is.
    if (entry && entry->getName() == name) entry->setTimeScale(timeScale);
  }
}

skeleton::TrackEntry* SpineComponent::getTrackInfo(int track) const {
  for (const auto& spine : _spines) {
    if (spine->isVisible() && spine->getCurrent(track)) return spine->getCurrent(track);
  }
  return nullptr;
}

void SpineComponent::setToSetupPose() {
  for (const auto& spine : _spines) spine->setToSetupPose();
}

void SpineComponent::setPosition(const Vec2& position) {
  for (const auto& spine : _spines) spine->setPosition(position);
}

Rect SpineComponent::getBoudingBox() const { return _current ? _current->getBoundingBox() : Rect{}; }

Rect SpineComponent::getReach() const {
  // The skeleton gives its reach in its own space; the transform brings it into the owner's.
  return _current ? _current->getNodeToParent().apply(_current->getReach()) : Rect{};
}

Rect SpineComponent::getBodyBox() {
  if (!_bodyBox && _current) _bodyBox = _current->findSlot(kBodyBoxSlot);
  Rect box;
  Utils::getBoxForSlot(_bodyBox, box);
  return box;
}

void SpineComponent::onDetach() {
  // The listeners hold this, and a skeleton node can live on through other references.
  for (const auto& spine : _spines) spine->clearListeners();
}

// The comparison with _current is made when an event fires, not here. After a switch of forms in
// mid-animation, the new form's entry reports and the old one's falls silent, so one event is not
// heard once per skeleton.
void SpineComponent::listen(const SpineNode* spine, skeleton::TrackEntry* entry, const EventCallback& onEvent,
                            const CompleteCallback& onComplete) {
  if (!entry) return;
  // An entry outlives the call of its own listener, even one that replaces it.
  if (onEvent || _forwardTrackEvents) {
    // The forward flag is read here and again at the event: setting it later does not reach an
    // entry that got no listener. The class's own hook runs before the caller's callback.
    entry->setEventListener([this, spine, entry, onEvent](const std::string& event) {
      if (spine != _current) return;
      if (_forwardTrackEvents) onTrackEvent(entry->getTrack(), entry->getName(), event);
      if (onEvent) onEvent(event);
    });
  }
  if (onComplete || _forwardTrackCompletion) {
    entry->setCompleteListener([this, spine, entry, onComplete] {
      if (spine != _current) return;
      if (_forwardTrackCompletion) onTrackCompletedEvent(entry->getTrack(), entry->getName());
      if (onComplete) onComplete();
    });
  }
}
