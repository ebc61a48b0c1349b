/*
 * Writes a Value as JSON and compares one with the text of a script. Both use the same rounding to
 * three decimals, so a number copied from the printed output matches the value it came from.
 */
#include "playtest/ValueText.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>

#include "playtest/Words.h"

namespace playtest {
namespace {

using engine::Value;
using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

double roundForPrint(const Value& number) {
  constexpr double kThousand = 1000;
  return std::round(number.asDouble() * kThousand) / kThousand;
}

void write(Writer& writer, const Value& value) {
  if (value.isMap()) {
    writer.StartObject();
    for (const auto& [key, item] : value.asMap()) {
      writer.Key(key.c_str());
      write(writer, item);
    }
    writer.EndObject();
  } else if (value.isVector()) {
    writer.StartArray();
    for (const Value& item : value.asVector()) write(writer, item);
    writer.EndArray();
  } else if (value.isString()) {
    writer.String(value.asString().c_str());
  } else if (value.getType() == Value::Type::Bool) {
    writer.Bool(value.asBool());
  } else if (value.getType() == Value::Type::Int) {
    // Integers are taken before the general number case, so they are written without a decimal
    // point.
    writer.Int(value.asInt());
  } else if (value.isNumber() && std::isfinite(value.asDouble())) {
    writer.Double(roundForPrint(value));
  } else {
    // Null, and also NaN and infinity, for which JSON has no form.
    writer.Null();
  }
}

bool matchesList(const engine::ValueVector& items, const std::string& expected) {
  if (expected.starts_with('+') || expected.starts_with('-')) {
    // Each item goes back through matches, so +>3 asks for a number above 3 somewhere in the list.
    const bool present =
        std::ranges::any_of(items, [&](const Value& item) { return matches(item, expected.substr(1)); });
    return present == expected.starts_with('+');
  }
  std::string joined;
  for (const Value& item : items) joined += (joined.empty() ? "" : ",") + item.asString();
  return joined == expected;
}

}  // namespace

std::string toJson(const Value& value) {
  rapidjson::StringBuffer buffer;
  Writer writer(buffer);
  write(writer, value);
  return buffer.GetString();
}

bool matches(const Value& value, const std::string& expected) {
  if (value.isString()) return value.asString() == expected;
  if (value.isNumber() && expected.starts_with('>')) {
    const auto limit = parseNumber<double>(expected.substr(1));
    // The value is rounded first, so 5.0004 is not greater than 5. A limit that is no number
    // matches nothing.
    return limit && roundForPrint(value) > *limit;
  }
  // Text that is no number parses to nothing, which equals no value here.
  if (value.isNumber()) return parseNumber<double>(expected) == roundForPrint(value);
  return toJson(value) == expected || (value.isVector() && matchesList(value.asVector(), expected));
}

}  // namespace playtest
