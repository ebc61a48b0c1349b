#pragma once

/// Base of a game-wide manager. The manager is a file-scope object, reached as `Singleton<T>::_singleton`.
template <typename T>
class Singleton {
 public:
  static inline T* _singleton = nullptr;

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  // The T around this base is not constructed yet, which the sanitizer would hold against the cast.
  __attribute__((no_sanitize("vptr"))) Singleton() { _singleton = static_cast<T*>(this); }
  ~Singleton() { _singleton = nullptr; }
};
