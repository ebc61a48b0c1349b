#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "skeleton/read/Source.h"

namespace skeleton {

/// The values of a ".skel" file, whose bytes must outlive it.
class BinarySource final : public Source {
 public:
  explicit BinarySource(std::string_view bytes);

  float number(const char* key, float fallback) override;
  std::string text(const char* key) override;
  void list(const char* key, const std::function<void()>& readItem) override;

  bool isAtEnd() const { return _rest.empty(); }

 private:
  std::string_view take(uint64_t count);
  uint64_t varint();

  std::string_view _rest;
  std::vector<std::string_view> _texts;
};

}  // namespace skeleton
