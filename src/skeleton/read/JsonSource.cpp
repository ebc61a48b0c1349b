/*
 * Parses the whole text at once, then answers each read by looking its key up in the record at
 * `_item`. Listing moves `_item` through the array's elements, so the same calls serve every
 * depth.
 */
#include "skeleton/read/JsonSource.h"

#include <cmath>

namespace skeleton {

JsonSource::JsonSource(std::string_view text) {
  // Parsing without recursion, and a reader that goes no deeper than the format does, make deep nesting harmless.
  _document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
  require(!_document.HasParseError(), "not JSON");
}

float JsonSource::number(const char* key, float fallback) {
  const rapidjson::Value* value = find(key);
  if (!value) return fallback;
  require(value->IsNumber() && std::abs(value->GetDouble()) <= kMaxMagnitude, "a number is wrong or too large");
  return static_cast<float>(value->GetDouble());
}

std::string JsonSource::text(const char* key) {
  const rapidjson::Value* value = find(key);
  if (!value) return {};
  require(value->IsString() && value->GetStringLength() <= kMaxTextLength, "a text is wrong or too long");
  // Passing the length keeps a text whole even if it holds a zero character.
  return {value->GetString(), value->GetStringLength()};
}

void JsonSource::list(const char* key, const std::function<void()>& readItem) {
  const rapidjson::Value* items = find(key);
  if (!items) return;
  require(items->IsArray(), "a list is expected");
  // Put back after the loop, since later fields belong to this record and not to the last element.
  // Nested lists each keep their own copy on the stack.
  const rapidjson::Value* record = _item;
  for (const rapidjson::Value& item : items->GetArray()) {
    _item = &item;
    readItem();
  }
  _item = record;
}

const rapidjson::Value* JsonSource::find(const char* key) const {
  if (!key) return _item;
  require(_item->IsObject(), "a record is expected");
  const auto member = _item->FindMember(key);
  return member == _item->MemberEnd() ? nullptr : &member->value;
}

}  // namespace skeleton
