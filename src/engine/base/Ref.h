#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// An object that lives as long as something refers to it. Hold one with a RefPtr.
class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() const { _referenceCount.fetch_add(1, std::memory_order_relaxed); }
  void release() const;
  int getReferenceCount() const { return _referenceCount.load(std::memory_order_acquire); }

 private:
  mutable std::atomic<int> _referenceCount = 0;
};

/// An owning reference to a Ref. It converts to the plain pointer, which is what functions take.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : _object(object) {
    if (_object) _object->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other._object) {}
  RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  template <typename U>
  requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() {
    if (_object) _object->release();
  }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }

  T* get() const { return _object; }
  T* operator->() const { return _object; }
  T& operator*() const { return *_object; }
  operator T*() const { return _object; }

 private:
  T* _object = nullptr;
};

/// Keeps the object alive until the end of the tick. Main thread only.
void releaseLater(const Ref* object);

/// Lets go of everything given to releaseLater(). The director calls it last in every tick.
void drainReleasePool();

/// Two-phase creation for any thread; null when the second phase fails.
/// The arguments go to `bool T::init(...)` when it takes them. Otherwise they go to the constructor, and `init()` runs
/// afterwards if T has one.
template <typename T, typename... Args>
RefPtr<T> makeRef(Args&&... args) {
  RefPtr<T> object;
  if constexpr (requires { object->init(std::forward<Args>(args)...); }) {
    object = new T();
    if (!object->init(std::forward<Args>(args)...)) return nullptr;
  } else {
    object = new T(std::forward<Args>(args)...);
    if constexpr (requires { object->init(); }) {
      if (!object->init()) return nullptr;
    }
  }
  return object;
}

/// As makeRef(), for the main thread: the object lives to the end of the tick unless something takes hold of it.
template <typename T, typename... Args>
T* create(Args&&... args) {
  const RefPtr<T> object = makeRef<T>(std::forward<Args>(args)...);
  releaseLater(object);
  return object;
}

}  // namespace engine
