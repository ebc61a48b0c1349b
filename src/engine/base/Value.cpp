/*
 * Keeps a value as a type tag, a double for bools and numbers, and a shared pointer for strings,
 * vectors and maps. Readers reach the pointer through payload(), which checks the tag and hands
 * out an empty process-wide instance for the wrong kind, so a returned reference has something to
 * refer to. Numeric readings go by way of asDouble(), which parses strings.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// The number a text starts with, whatever the locale; 0 when it starts with none.
double leadingNumber(std::string_view text) {
  // from_chars() takes neither leading white space nor a plus sign. When the text holds nothing
  // else, the search gives npos and min() turns that into the whole length.
  text.remove_prefix(std::min(text.find_first_not_of(" \t+"), text.size()));
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars() also reads "inf" and "nan"; both count as 0 here.
  return std::isfinite(number) ? number : 0;
}

template <typename T>
T saturated(double number) {
  if (std::isnan(number)) return 0;
  // Clamped before the cast, as a double out of T's range has no defined conversion: 3e9 becomes
  // 2147483647 as an int.
  return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

template <typename T>
std::string shortestText(T number) {
  char buffer[32];
  return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), number).ptr};
}

}  // namespace

struct Value::SourcedMap {
  ValueMap entries;
  std::string source;
};

Value::Value(const char* value) : Value(std::string(value)) {}
Value::Value(std::string value) : _type(Type::String), _payload(std::make_shared<std::string>(std::move(value))) {}
Value::Value(ValueVector value) : _type(Type::Vector), _payload(std::make_shared<ValueVector>(std::move(value))) {}
Value::Value(ValueMap value) : Value(std::move(value), {}) {}
Value::Value(ValueMap value, std::string source)
    : _type(Type::Map), _payload(std::make_shared<SourcedMap>(SourcedMap{std::move(value), std::move(source)})) {}

const Value& Value::null() { return immortal<const Value>(); }

template <typename T>
const T& Value::payload(Type type) const {
  // The tag is all that vouches for the cast, so each constructor must pair the two rightly; a
  // map's payload is a SourcedMap, not a bare ValueMap.
  return _type == type ? *static_cast<const T*>(_payload.get()) : immortal<const T>();
}

bool Value::asBool() const {
  if (!isString()) return _number != 0;
  const auto& text = payload<std::string>(Type::String);
  return !text.empty() && text != "0" && text != "false";
}

int Value::asInt() const { return saturated<int>(asDouble()); }

float Value::asFloat() const { return saturated<float>(asDouble()); }

double Value::asDouble() const { return isString() ? leadingNumber(payload<std::string>(Type::String)) : _number; }

std::string Value::asString() const {
  switch (_type) {
    case Type::Bool:
      return asBool() ? "true" : "false";
    case Type::Int:
      return shortestText(asInt());
    case Type::Float:
      // Narrowed back first: 0.1f printed as a double would read 0.10000000149011612.
      return shortestText(asFloat());
    case Type::Double:
      return shortestText(_number);
    default:
      return payload<std::string>(Type::String);
  }
}

const ValueVector& Value::asVector() const { return payload<ValueVector>(Type::Vector); }

const ValueMap& Value::asMap() const { return payload<SourcedMap>(Type::Map).entries; }

const std::string& Value::getSource() const { return payload<SourcedMap>(Type::Map).source; }

const Value& Value::operator[](std::string_view key) const {
  const auto entry = asMap().find(key);
  return entry == asMap().end() ? null() : entry->second;
}

const Value& Value::at(std::string_view key) const {
  if (contains(key)) return (*this)[key];
  const std::string quoted = '"' + std::string(key) + '"';
  throw std::out_of_range(getSource().empty() ? "missing key " + quoted : getSource() + " has no " + quoted);
}

bool Value::operator==(const Value& other) const {
  // The type counts, so an int 1 and a double 1 differ; a map's source does not.
  return _type == other._type && _number == other._number && asVector() == other.asVector() &&
         asMap() == other.asMap() && payload<std::string>(Type::String) == other.payload<std::string>(Type::String);
}

}  // namespace engine
