#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <string_view>

#include "game/core/Prelude.h"

/// Converts between JSON and values. Bad input gives a null value, never an error, but for a file that is there and
/// damaged. Any thread.
class JSONParser {
 public:
  using Allocator = rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>;

  static Value valueFromString(std::string_view text);
  /// Null when there is no such file; throws, naming it, when it is not JSON. Each map that it holds knows where it
  /// lies in the file, so that a missing entry is named with it.
  static Value valueFromFile(const std::string& path);
  /// As valueFromFile(), but each path is read once and the value lives for the whole process.
  static const Value& getValueFromFile(const std::string& path);
  /// An entry of such a file's top object that the game cannot do without: a std::out_of_range naming the file and
  /// the key when it is not there, so that a damaged file stops the game with a line that says which.
  static const Value& getValueFromFile(const std::string& path, const std::string& key);

  /// Whole numbers become ints and others floats; one that does not fit becomes null.
  static Value valueFromJsonValue(const rapidjson::Value& json);
  static Value mapFromJsonValue(const rapidjson::Value& json);
  static Value arrayFromJsonValue(const rapidjson::Value& json);
  static Value primitiveFromJsonValue(const rapidjson::Value& json);

  /// Compact JSON.
  static std::string toString(const Value& value);

  static void jsonFromDataValue(const Value& value, rapidjson::Value& json, Allocator& allocator);
  static void jsonFromDataMap(const ValueMap& map, rapidjson::Value& json, Allocator& allocator);
  static void jsonFromDataVector(const ValueVector& vector, rapidjson::Value& json, Allocator& allocator);
  static void jsonFromDataPrimitive(const Value& value, rapidjson::Value& json, Allocator& allocator);
};
