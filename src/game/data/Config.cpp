/*
 * Sorts a parsed JSON object into one table per kind of value and reads it back by key. The
 * constructor hands each member to addMember(), which stores single values, turns nested objects
 * into further records and passes the elements of a list to addElement(). Bools and numbers are
 * both kept as doubles and converted only when a getter asks, so one table serves getBool(),
 * getInt() and getDouble().
 */
#include "game/data/Config.h"

#include <rapidjson/document.h>

#include <cmath>
#include <limits>

#include "engine/base/Immortal.h"
#include "engine/base/Value.h"

namespace {

// The empty value is one object shared by all misses of its kind, so a getter can return a
// reference even for an absent key. A reference to a found entry lasts no longer than the record
// that holds it.
template <typename Table>
const typename Table::mapped_type& entryOrEmpty(const Table& table, std::string_view key) {
  const auto entry = table.find(key);
  return entry == table.end() ? engine::immortal<const typename Table::mapped_type>() : entry->second;
}

// Toward zero, as a single number is read; out of range, where a plain conversion is undefined, it stops at the end.
template <typename T>
T truncated(double number) {
  constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::lowest());
  // Rounded up for 64 bits, hence the >= below.
  constexpr double kHighest = static_cast<double>(std::numeric_limits<T>::max());
  // NaN fails both comparisons below and would reach the cast, which is undefined for it. As an
  // int, 3e9 ends as 2147483647 and -2.7 as -2.
  if (std::isnan(number)) return 0;
  if (number <= kLowest) return std::numeric_limits<T>::lowest();
  if (number >= kHighest) return std::numeric_limits<T>::max();
  return static_cast<T>(number);
}

template <typename T>
std::vector<T> converted(const std::vector<double>& numbers) {
  std::vector<T> values;
  values.reserve(numbers.size());
  for (const double number : numbers) values.push_back(truncated<T>(number));
  return values;
}

std::string textOf(const rapidjson::Value& json) { return {json.GetString(), json.GetStringLength()}; }

}  // namespace

Config::Config(const rapidjson::Value& json) {
  if (json.IsObject()) {
    for (const auto& member : json.GetObject()) addMember(textOf(member.name), member.value);
  } else if (json.IsArray()) {
    // An element that is not an object still takes its place, as an empty record, so positions
    // match the file.
    for (const auto& element : json.GetArray()) _items.push_back(element.IsObject() ? Config(element) : Config());
  }
}

void Config::addMember(const std::string& key, const rapidjson::Value& json) {
  if (json.IsBool()) _doubles[key] = json.GetBool();
  if (json.IsNumber()) _doubles[key] = json.GetDouble();
  if (json.IsString()) _strings[key] = textOf(json);
  if (json.IsObject()) _configs[key] = Config(json);
  // An empty list leaves no entry, and so reads like an absent key.
  if (json.IsArray()) {
    for (const auto& element : json.GetArray()) addElement(key, element);
  }
}

void Config::addElement(const std::string& key, const rapidjson::Value& json) {
  if (json.IsBool()) _doubles[key] = json.GetBool();  // there are no lists of bools
  if (json.IsNumber()) _doubleVecs[key].push_back(json.GetDouble());
  if (json.IsString()) addString(key, textOf(json));
  if (json.IsObject()) _configVecs[key].emplace_back(json);
}

bool Config::getBool(std::string_view key, bool fallback) const {
  const int number = getInt(key, fallback);
  return number == 0 || number == 1 ? number == 1 : fallback;
}

double Config::getDouble(std::string_view key, double fallback) const {
  const auto entry = _doubles.find(key);
  return entry == _doubles.end() ? fallback : entry->second;
}

int Config::getInt(std::string_view key, int fallback) const { return engine::Value(getDouble(key, fallback)).asInt(); }

const std::string& Config::getString(std::string_view key) const { return entryOrEmpty(_strings, key); }

const Config& Config::getConfig(std::string_view key) const { return entryOrEmpty(_configs, key); }

const std::vector<double>& Config::getDoubleVec(std::string_view key) const { return entryOrEmpty(_doubleVecs, key); }

std::vector<int> Config::getIntVec(std::string_view key) const { return converted<int>(getDoubleVec(key)); }

std::vector<std::int64_t> Config::getLongVec(std::string_view key) const {
  // The numbers have passed through double, so whole ones are exact only up to 2^53.
  return converted<std::int64_t>(getDoubleVec(key));
}

std::vector<float> Config::getFloatVec(std::string_view key) const { return converted<float>(getDoubleVec(key)); }

const std::vector<std::string>& Config::getStringVec(std::string_view key) const {
  return entryOrEmpty(_stringVecs, key);
}

const std::vector<Config>& Config::getConfigVec(std::string_view key) const { return entryOrEmpty(_configVecs, key); }
