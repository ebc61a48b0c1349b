#pragma once

#include <functional>

/// As a file-scope object, runs a function while the library loads. Kinds use it to register with their factory.
class GlobalInitFunction {
 public:
  explicit GlobalInitFunction(const std::function<void()>& function) {
    if (function) function();
  }
};
