/*
 * Parses text into a rapidjson document and turns it into values by a recursive walk; toString()
 * makes the same walk the other way. Files go through sourced() instead of valueFromJsonValue(),
 * so that their maps carry a place for messages, and both leave scalars to
 * primitiveFromJsonValue(). getValueFromFile() puts a process-wide cache in front of
 * valueFromFile() and hands out references into it, which one mutex guards while entries are
 * added.
 */
#include "game/core/JSONParser.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <limits>
#include <mutex>
#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

namespace {

struct FileCache {
  // The loading worker and the main thread both read through it.
  std::mutex mutex;
  // References to entries are handed out and used after the lock is released. That holds because a
  // std::map does not move its entries when others are added, and no entry is ever erased.
  std::map<std::string, Value> byPath;
};

// Takes the length from rapidjson, so a string with a zero character inside is not cut short.
std::string textOf(const rapidjson::Value& json) { return {json.GetString(), json.GetStringLength()}; }

bool isContainer(const rapidjson::Value& json) { return json.IsObject() || json.IsArray(); }

/// As JSONParser::valueFromJsonValue(), with each map told where in the file it lies, as in `"skins"[2]`.
Value sourced(const rapidjson::Value& json, const std::string& file, const std::string& place) {
  if (json.IsObject()) {
    ValueMap map;
    for (const auto& member : json.GetObject()) {
      const std::string name = textOf(member.name);
      // Only maps show their place, and only containers can hold maps, so scalars skip building
      // the text. For {"skins": [{"a": {}}]} the places grow from "skins" in quotes, to that with
      // [0] after it, to that with ."a" added.
      const std::string inner = isContainer(member.value) ? place + (place.empty() ? "" : ".") + '"' + name + '"' : "";
      // emplace() keeps the first of two members with the same name, as mapFromJsonValue() does.
      map.emplace(name, sourced(member.value, file, inner));
    }
    return Value(std::move(map), place.empty() ? file : file + ": " + place);
  }
  if (json.IsArray()) {
    ValueVector vector;
    for (const auto& element : json.GetArray()) {
      // The size before the push is the index of this element: 0 for the first.
      const std::string inner = isContainer(element) ? place + format("[%zu]", vector.size()) : "";
      vector.push_back(sourced(element, file, inner));
    }
    return vector;
  }
  return JSONParser::primitiveFromJsonValue(json);
}

// Given an allocator, rapidjson copies the characters, so the JSON does not point into the value
// it was made from.
rapidjson::Value jsonString(const std::string& text, JSONParser::Allocator& allocator) {
  return {text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator};
}

}  // namespace

Value JSONParser::valueFromString(std::string_view text) {
  rapidjson::Document document;
  return engine::parseJson(text, document) ? valueFromJsonValue(document) : Value();
}

Value JSONParser::valueFromFile(const std::string& path) {
  rapidjson::Document document;
  return engine::readJsonFile(path, document) ? sourced(document, path, "") : Value();
}

const Value& JSONParser::getValueFromFile(const std::string& path) {
  auto& cache = engine::immortal<FileCache>();
  const std::scoped_lock lock(cache.mutex);
  const auto [entry, isNew] = cache.byPath.try_emplace(path);
  // The file is read under the lock, so a second thread asking for it waits for the finished
  // value. Nothing called from here may come back to getValueFromFile(), since std::mutex is not
  // recursive.
  if (isNew) entry->second = valueFromFile(path);
  return entry->second;
}

const Value& JSONParser::getValueFromFile(const std::string& path, const std::string& key) {
  const Value& file = getValueFromFile(path);
  if (!file.contains(key)) throw std::out_of_range(path + " has no \"" + key + '"');
  return file[key];
}

Value JSONParser::valueFromJsonValue(const rapidjson::Value& json) {
  if (json.IsObject()) return mapFromJsonValue(json);
  if (json.IsArray()) return arrayFromJsonValue(json);
  return primitiveFromJsonValue(json);
}

Value JSONParser::mapFromJsonValue(const rapidjson::Value& json) {
  ValueMap map;
  for (const auto& member : json.GetObject()) map.emplace(textOf(member.name), valueFromJsonValue(member.value));
  return map;
}

Value JSONParser::arrayFromJsonValue(const rapidjson::Value& json) {
  ValueVector vector;
  for (const auto& element : json.GetArray()) vector.push_back(valueFromJsonValue(element));
  return vector;
}

Value JSONParser::primitiveFromJsonValue(const rapidjson::Value& json) {
  // rapidjson calls a number double when it is written with a fraction or an exponent, so 1.0
  // becomes a float and 1 an int. 1e39 is beyond float and 3000000000 beyond int; both fall
  // through to null.
  if (json.IsDouble() && std::abs(json.GetDouble()) <= std::numeric_limits<float>::max()) return json.GetFloat();
  if (json.IsInt()) return json.GetInt();
  if (json.IsBool()) return json.GetBool();
  if (json.IsString()) return textOf(json);
  return {};
}

std::string JSONParser::toString(const Value& value) {
  rapidjson::Document document;
  jsonFromDataValue(value, document, document.GetAllocator());
  rapidjson::StringBuffer buffer;
  rapidjson::Writer writer(buffer);
  document.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

void JSONParser::jsonFromDataValue(const Value& value, rapidjson::Value& json, Allocator& allocator) {
  if (value.isMap()) return jsonFromDataMap(value.asMap(), json, allocator);
  if (value.isVector()) return jsonFromDataVector(value.asVector(), json, allocator);
  jsonFromDataPrimitive(value, json, allocator);
}

void JSONParser::jsonFromDataMap(const ValueMap& map, rapidjson::Value& json, Allocator& allocator) {
  json.SetObject();
  for (const auto& [name, value] : map) {
    rapidjson::Value member;
    jsonFromDataValue(value, member, allocator);
    // AddMember() moves the member in and leaves the local one null, so nested trees are not
    // copied at each level.
    json.AddMember(jsonString(name, allocator), member, allocator);
  }
}

void JSONParser::jsonFromDataVector(const ValueVector& vector, rapidjson::Value& json, Allocator& allocator) {
  json.SetArray();
  for (const Value& value : vector) {
    rapidjson::Value element;
    jsonFromDataValue(value, element, allocator);
    json.PushBack(element, allocator);
  }
}

void JSONParser::jsonFromDataPrimitive(const Value& value, rapidjson::Value& json, Allocator& allocator) {
  if (value.getType() == Value::Type::Bool) {
    json.SetBool(value.asBool());
  } else if (value.getType() == Value::Type::Int) {
    // Ints are written apart from other numbers so that they read back as ints: 3 stays 3, where
    // SetDouble() would write 3.0, which is read as a float.
    json.SetInt(value.asInt());
  } else if (value.isNumber() && std::isfinite(value.asDouble())) {
    json.SetDouble(value.asDouble());
  } else if (value.isString()) {
    json = jsonString(value.asString(), allocator);
  } else {
    // Also for infinity and NaN, which JSON cannot hold: the writer would stop at one and spoil the whole text.
    json.SetNull();
  }
}
