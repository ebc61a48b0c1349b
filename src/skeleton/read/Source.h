#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace skeleton {

/// Thrown while a skeleton file is read; it never leaves the readers.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* complaint) {
  if (!condition) throw FormatError(complaint);
}

/// The values of a skeleton file in either form. JSON goes by the keys; the binary form by the order of the calls.
class Source {
 public:
  static constexpr size_t kMaxTextLength = 128;
  static constexpr double kMaxMagnitude = 1e6;

  virtual ~Source() = default;

  virtual float number(const char* key, float fallback) = 0;
  virtual std::string text(const char* key) = 0;
  /// Calls `readItem` for each item of a list, with this source standing on the item. A null key reads the item itself.
  virtual void list(const char* key, const std::function<void()>& readItem) = 0;
};

}  // namespace skeleton
