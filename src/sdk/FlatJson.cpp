#include "sdk/FlatJson.h"

#include <rapidjson/document.h>

#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace sdk {

std::optional<engine::ValueMap> parseFlatJson(std::string_view text) {
  rapidjson::Document document;
  if (!engine::parseJson(text, document) || !document.IsObject()) return std::nullopt;
  engine::ValueMap values;
  // Read through a const view: a mutable object's iterators compare with const ones, which C++20 finds ambiguous.
  const rapidjson::Value& root = document;
  for (const auto& [name, value] : root.GetObject()) {
    if (value.IsBool()) values[name.GetString()] = value.GetBool();
    if (value.IsNumber()) values[name.GetString()] = value.GetDouble();
    if (value.IsString()) values[name.GetString()] = value.GetString();
  }
  return values;
}

engine::Value readFlatJson(const std::string& file) {
  return parseFlatJson(engine::files::read(file).value_or("")).value_or(engine::ValueMap());
}

}  // namespace sdk
