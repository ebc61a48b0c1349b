#pragma once

#include <vector>

/// What the on-screen controls tell the hero.
enum class EventId {
  MoveRight,
  MoveLeft,
  MoveStop,
  MoveUp,
  MoveDown,
  MoveStopVertical,
  Jump,
  Action,
  RunStart,
  RunStop,
  Spin,
};

namespace pel {
class Event;
}

/// Hears control events. It must detach itself before it is destroyed.
class EventHandler {
 public:
  virtual ~EventHandler() = default;
  virtual void handleEvent(pel::Event* event) = 0;
};

namespace pel {

/// The channel of one control event. Handlers are called in the order attached; one attached during a send misses it,
/// and one detached during a send hears nothing more.
class Event {
 public:
  explicit Event(EventId id) : _id(id) {}

  EventId getId() const { return _id; }
  /// Of the send in progress, or else of the last one.
  void* getData() const { return _data; }

  void send(void* data) { deliver(nullptr, data); }
  void sendToHandler(EventHandler& handler, void* data) { deliver(&handler, data); }
  void attachListener(EventHandler& handler) { _handlers.push_back(&handler); }
  /// Undoes one attachment.
  void detachListener(EventHandler& handler);

 private:
  void deliver(const EventHandler* only, void* data);

  EventId _id;
  std::vector<EventHandler*> _handlers;
  void* _data = nullptr;
};

}  // namespace pel
