/*
 * Keeps one channel per event id in a map. Attaching makes the channel on demand, while sending or
 * detaching on an id without one does nothing.
 */
#include "game/core/EventManager.h"

namespace {
const SingletonInstance<EventManager> instance;
}

bool EventManager::registerEvent(EventId id) { return _events.try_emplace(id, id).second; }

void EventManager::attachEvent(EventId id, EventHandler& handler) {
  registerEvent(id);
  // find() cannot return null here: registerEvent() has just made the channel or left the existing
  // one in place.
  find(id)->attachListener(handler);
}

void EventManager::detachEvent(EventId id, EventHandler& handler) {
  if (pel::Event* event = find(id)) event->detachListener(handler);
}

void EventManager::sendEvent(EventId id, void* data) {
  if (pel::Event* event = find(id)) event->send(data);
}

void EventManager::sendEventToHandler(EventId id, EventHandler& handler, void* data) {
  if (pel::Event* event = find(id)) event->sendToHandler(handler, data);
}

pel::Event* EventManager::find(EventId id) {
  const auto entry = _events.find(id);
  return entry == _events.end() ? nullptr : &entry->second;
}
