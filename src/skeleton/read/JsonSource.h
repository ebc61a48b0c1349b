#pragma once

#include <rapidjson/document.h>

#include <string_view>

#include "skeleton/read/Source.h"

namespace skeleton {

/// The values of a ".json" skeleton file. A field that is left out reads as its fallback, or as empty.
class JsonSource final : public Source {
 public:
  explicit JsonSource(std::string_view text);

  float number(const char* key, float fallback) override;
  std::string text(const char* key) override;
  void list(const char* key, const std::function<void()>& readItem) override;

 private:
  const rapidjson::Value* find(const char* key) const;

  rapidjson::Document _document;
  const rapidjson::Value* _item = &_document;
};

}  // namespace skeleton
