#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/components/BaseComponent.h"
#include "game/components/State.h"

class SoundComponent;
class SpineComponent;

/// The state machine of an actor: entering a state plays its animation and its sound.
class StateComponent : public BaseComponent {
 public:
  static constexpr std::string_view kName = "StateComponent";

  using EventListener = std::function<void(const std::string& event)>;

  State getState() const { return _state; }
  /// Ignores the current state, and everything once the actor is dead.
  virtual void setState(State state);
  /// Enters the state whatever the current one.
  virtual void setNewState(State state);
  bool isDead() const { return _state == State::Die || _state == State::Dead; }

  void setStateInfo(State state, StateInfo info) { _table[state] = std::move(info); }
  void removeStateInfo(State state) { _table.erase(state); }
  bool hasStateInfo(State state) const { return _table.contains(state); }
  /// An empty entry for a state that has none.
  StateInfo getStateInfo(State state) const;
  /// `loop` counts only for a state that has no entry yet.
  void setSoundEffect(State state, const std::string& file, bool loop);
  virtual std::string getAnimationName(State state) const { return getStateInfo(state).animation; }

  /// Hears the events of the states' animations.
  void setEventListener(EventListener listener) { _eventListener = std::move(listener); }

 protected:
  void lazyInit() override;
  virtual void setNewSound(State state);
  virtual void onEvent(const std::string& name);
  /// The state's animation has played through; its follow-up comes next.
  virtual void onEndAnimation() {}

  State _state = State::None;
  SpineComponent* _spine = nullptr;
  SoundComponent* _sound = nullptr;

 private:
  void playAnimation(const StateInfo& info);
  void followUp(State next);

  std::map<State, StateInfo> _table;
  EventListener _eventListener;
};
