#pragma once

#include <map>

#include "game/core/ControlEvent.h"
#include "game/core/Singleton.h"

/// Carries control events from the on-screen controls to the hero and the lessons. Main thread only.
class EventManager : public Singleton<EventManager> {
 public:
  /// Makes the channel; false when it exists already.
  bool registerEvent(EventId id);
  void attachEvent(EventId id, EventHandler& handler);
  void detachEvent(EventId id, EventHandler& handler);
  void sendEvent(EventId id, void* data = nullptr);
  void sendEventToHandler(EventId id, EventHandler& handler, void* data = nullptr);

 private:
  pel::Event* find(EventId id);

  std::map<EventId, pel::Event> _events;
};
