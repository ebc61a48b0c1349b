/*
 * Sends walk a copy of the handler list and look each handler up in the live one before calling
 * it, so a handler may attach or detach during a send.
 */
#include "game/core/ControlEvent.h"

#include <algorithm>

namespace pel {

void Event::detachListener(EventHandler& handler) {
  const auto entry = std::ranges::find(_handlers, &handler);
  if (entry != _handlers.end()) _handlers.erase(entry);
}

void Event::deliver(const EventHandler* only, void* data) {
  _data = data;
  for (EventHandler* handler : std::vector(_handlers)) {
    const bool stillAttached = std::ranges::find(_handlers, handler) != _handlers.end();
    if (stillAttached && (!only || handler == only)) handler->handleEvent(this);
  }
}

}  // namespace pel
