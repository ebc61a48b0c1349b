/*
 * Gives a node its life over time: components, actions, timers and input listeners. The agenda and
 * the listeners are made on first use, so a node that needs neither carries two null pointers.
 * Whatever wants time also puts the node on the scheduler, which calls runUpdates() between the
 * actions and the timers of a tick.
 */
#include "engine/scene/Agenda.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine {

void Node::setPaused(bool paused) {
  _paused = paused;
  if (paused && _listeners) Director::get().getInput().cancelTouches(*this);
}

void Node::setUpdateEnabled(bool enabled) {
  _updateEnabled = enabled;
  if (enabled) Director::get().getScheduler().add(*this);
}

void Node::runUpdates(float dt) {
  // An update may attach components, which can reallocate the vector, so the loop goes by index
  // and reads the size afresh. It ends early when the node stops running.
  for (std::size_t i = 0; i < _components.size() && _running; ++i) {
    Component* component = _components[i];
    if (!component) continue;
    if (!component->isInitialised()) component->initOnce();
    // Asked after initOnce(), which may itself have detached the component.
    if (component->isAttached()) component->update(dt);
  }
  if (_updateEnabled && _running) update(dt);
}

Agenda& Node::agenda() {
  if (!_agenda) _agenda = std::make_unique<Agenda>();
  // Asked for on every call, since add() ignores a node that already has a slot.
  Director::get().getScheduler().add(*this);
  return *_agenda;
}

void Node::runAction(ActionPtr action, std::string_view key) {
  // agenda() would put a removed node back on the scheduler, so its action is dropped.
  if (!_removed) agenda().addAction(*this, std::move(action), key);
}

void Node::stopAction(std::string_view key) {
  if (_agenda) _agenda->stopAction(key);
}

void Node::stopAllActions() {
  if (_agenda) _agenda->stopAllActions();
}

bool Node::hasAction(std::string_view key) const { return _agenda && _agenda->hasAction(key); }

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
  if (!_removed) agenda().addTimer(key, delay, false, std::move(callback));
}

void Node::schedule(std::string_view key, float interval, std::function<void()> callback) {
  if (!_removed) agenda().addTimer(key, interval, true, std::move(callback));
}

void Node::unschedule(std::string_view key) {
  if (_agenda) _agenda->removeTimer(key);
}

bool Node::attachComponent(Component* component, std::string_view role) {
  // A role names at most one component; a second is refused, not swapped in.
  if (!component || _removed || getComponent(role)) return false;
  component->_owner = this;
  component->_name = role;
  component->_attached = true;
  _components.emplace_back(component);
  Director::get().getScheduler().add(*this);
  return true;
}

Component* Node::getComponent(std::string_view role) const {
  for (Component* component : _components) {
    if (component && component->_name == role) return component;
  }
  return nullptr;
}

void Node::removeComponent(std::string_view role) {
  Component* component = getComponent(role);
  if (!component) return;
  component->detach();
  component->_owner = nullptr;
  releaseLater(component);
  for (auto& slot : _components) {
    // Emptied, not erased, so that a runUpdates() loop in progress does not skip the component
    // after it.
    if (slot == component) slot = nullptr;
  }
}

void Node::removeAllComponents() {
  // All are told before any goes, so that each still finds its siblings.
  const std::vector components(_components);
  for (Component* component : components) {
    if (component) component->detach();
  }
  for (Component* component : components) {
    if (component) removeComponent(component->_name);
  }
}

Node::Listeners& Node::listeners() {
  if (!_listeners) _listeners = std::make_unique<Listeners>();
  return *_listeners;
}

void Node::addTouchListener(TouchListener listener) {
  listeners().touches.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::addKeyListener(KeyListener listener) {
  listeners().keys.push_back(std::make_shared<KeyListener>(std::move(listener)));
}

void Node::addEventListener(EventListener listener) {
  listeners().events.push_back(std::make_shared<EventListener>(std::move(listener)));
}

}  // namespace engine
