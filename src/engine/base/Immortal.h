#pragma once

namespace engine {

/// The one process-wide T. It is never destroyed, so a thread or a static object that outlives the game finds nothing
/// freed under it.
template <typename T>
T& immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace engine
