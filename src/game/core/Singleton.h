#pragma once

#include "engine/base/Immortal.h"

/// Base of a game-wide manager, reached as `Singleton<T>::_singleton`. Its file makes the one T with a
/// `SingletonInstance<T>`.
template <typename T>
class Singleton {
 public:
  static inline T* _singleton = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // The T around this base is not constructed yet, which the sanitizer would hold against the cast.
  __attribute__((no_sanitize("vptr"))) Singleton() { _singleton = static_cast<T*>(this); }
  ~Singleton() = default;
};

/// Makes the one T during static initialisation and never destroys it: a worker still at a task as the program ends,
/// such as the start-up data load on a window whose display has gone, finds nothing freed under it.
template <typename T>
class SingletonInstance {
 public:
  SingletonInstance() { engine::immortal<T>(); }
};
