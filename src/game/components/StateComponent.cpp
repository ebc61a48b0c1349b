/*
 * Turns a change of state into a sound, an animation and perhaps a following state, all read from
 * _table. setState filters requests and setNewState carries them out; when an animation that does
 * not loop completes, followUp enters the next state. Both siblings are optional.
 */
#include "game/components/StateComponent.h"

#include "engine/actions/Actions.h"
#include "game/components/SoundComponent.h"
#include "game/components/SpineComponent.h"

void StateComponent::lazyInit() {
  _spine = readySibling<SpineComponent>();
  _sound = readySibling<SoundComponent>();
}

void StateComponent::setState(State state) {
  if (state != _state && !isDead()) setNewState(state);
}

void StateComponent::setNewState(State state) {
  // Must precede the assignment below: setNewSound finds the loop to stop through the old _state.
  // playAnimation, in contrast, needs the new one.
  if (_sound) setNewSound(state);
  _state = state;
  if (state == State::Dead) {
    if (getOwner()) getOwner()->removeFromParent();
  } else if (hasStateInfo(state)) {
    playAnimation(getStateInfo(state));
  }
}

void StateComponent::playAnimation(const StateInfo& info) {
  const std::string name = getAnimationName(_state);
  if (!_spine || !_spine->hasAnimation(name)) {
    // Without an animation no completion will come, so death has to be followed up here or the
    // actor would stay.
    if (info.next == State::Dead) followUp(State::Dead);
    return;
  }
  // A looping animation completes again and again, so its follow-up is dropped.
  const auto onComplete = [this, next = info.loop ? State::None : info.next] {
    onEndAnimation();
    if (next != State::None) followUp(next);
  };
  _spine->setAnimation(
      name, info.loop, [this](const std::string& event) { onEvent(event); }, onComplete);
}

void StateComponent::followUp(State next) {
  if (next != State::Dead) {
    // For Dead this path would fail, since setState refuses once the state is Die. The exchange
    // below sets Dead directly and starts the removal only once.
    setState(next);
  } else if (std::exchange(_state, State::Dead) != State::Dead && getOwner()) {
    getOwner()->runAction(act::removeSelf());
  }
}

void StateComponent::setNewSound(State state) {
  if (const StateInfo old = getStateInfo(_state); old.loop) _sound->stopSound(old.sound);
  if (const StateInfo info = getStateInfo(state); !info.sound.empty()) _sound->playSound(info.sound, info.loop);
}

StateInfo StateComponent::getStateInfo(State state) const {
  const auto entry = _table.find(state);
  return entry == _table.end() ? StateInfo{} : entry->second;
}

void StateComponent::setSoundEffect(State state, const std::string& file, bool loop) {
  _table.try_emplace(state, StateInfo{.loop = loop}).first->second.sound = file;
}

void StateComponent::onEvent(const std::string& name) {
  // Calls a copy, so the listener may replace itself through setEventListener while it runs.
  if (const EventListener listener = _eventListener) listener(name);
}
