/*
 * Delivers named events to registered callbacks, with one container per name. Posts may nest, and
 * listeners may come and go during them: removal then only clears the owner, and the outermost
 * post sweeps the cleared entries.
 */
#include "game/core/BroadcastEvent.h"

#include <algorithm>

#include "engine/base/Immortal.h"

void BroadcastEventContainer::addListener(Callback callback, const void* owner) {
  if (std::ranges::find(_listeners, owner, &Listener::owner) != _listeners.end()) return;
  // In the order of registration, not of address, so that every run calls them alike.
  _listeners.push_back({owner, std::make_shared<Callback>(std::move(callback))});
}

void BroadcastEventContainer::removeListener(const void* owner) {
  const auto listener = std::ranges::find(_listeners, owner, &Listener::owner);
  if (listener == _listeners.end()) return;
  if (_postsInProgress > 0) {
    // Skipped by the post under way as well: its owner may be on its way out.
    listener->owner = nullptr;
  } else {
    _listeners.erase(listener);
  }
}

void BroadcastEventContainer::postEvent(const std::string& name, const Value& payload) {
  ++_postsInProgress;
  // The count is fixed first, so listeners appended during the post are not called. An index stays
  // good when push_back moves the vector's storage; an iterator would not.
  for (std::size_t i = 0, count = _listeners.size(); i < count; ++i) {
    // The copy shares ownership of the callback and keeps it alive through the call, whatever
    // happens to the vector.
    const Listener listener = _listeners[i];
    if (listener.owner) (*listener.callback)(name, payload);
  }
  // An inner post must not erase, as that would shift the entries under the outer post's index.
  if (--_postsInProgress == 0) std::erase_if(_listeners, [](const Listener& listener) { return !listener.owner; });
}

BroadcastEvent* BroadcastEvent::getInstance() { return &engine::immortal<BroadcastEvent>(); }

void BroadcastEvent::addListener(const std::string& name, Callback callback, const void* owner) {
  // Adding a name during a post is fine: a std::map does not move its other containers.
  _containers[name].addListener(std::move(callback), owner);
}

void BroadcastEvent::removeListener(const void* owner) {
  for (auto& [name, container] : _containers) container.removeListener(owner);
}

void BroadcastEvent::postEvent(const std::string& name, const Value& payload) {
  // Uses find, so that posting a name nobody has registered for creates no container.
  const auto entry = _containers.find(name);
  if (entry != _containers.end()) entry->second.postEvent(name, payload);
}
