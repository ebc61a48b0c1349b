#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A tagged value for configuration, map properties and event payloads. It never changes once made, so copies are
/// cheap.
///
/// Bools, numbers and strings convert into one another. Any other reading as the wrong kind gives an empty value.
class Value {
 public:
  enum class Type { Null, Bool, Int, Float, Double, String, Vector, Map };

  Value() = default;
  Value(bool value) : _type(Type::Bool), _number(value) {}
  Value(int value) : _type(Type::Int), _number(value) {}
  Value(float value) : _type(Type::Float), _number(value) {}
  Value(double value) : _type(Type::Double), _number(value) {}
  Value(const char* value);
  Value(std::string value);
  Value(ValueVector value);
  Value(ValueMap value);
  /// A map that says where it was read from, as in `configs/enemies.json: "trodder"`, when a mandatory entry is
  /// missing.
  Value(ValueMap value, std::string source);
  Value(const void*) = delete;  // or any pointer would pass as a bool

  /// A null value that lives for the whole process.
  static const Value& null();

  Type getType() const { return _type; }
  bool isNull() const { return _type == Type::Null; }
  bool isNumber() const { return _type == Type::Int || _type == Type::Float || _type == Type::Double; }
  bool isString() const { return _type == Type::String; }
  bool isVector() const { return _type == Type::Vector; }
  bool isMap() const { return _type == Type::Map; }

  /// Of strings, "", "0" and "false" are false.
  bool asBool() const;
  /// Truncates toward zero and saturates.
  int asInt() const;
  float asFloat() const;
  double asDouble() const;
  std::string asString() const;
  const ValueVector& asVector() const;
  const ValueMap& asMap() const;
  /// Where a map was read from; empty for one made in code, and for anything else.
  const std::string& getSource() const;

  bool contains(std::string_view key) const { return asMap().contains(key); }
  /// A map's entry, or null.
  const Value& operator[](std::string_view key) const;
  /// A map's mandatory entry. Throws std::out_of_range, naming the key and where the map was read from, when there is
  /// none.
  const Value& at(std::string_view key) const;

  bool operator==(const Value& other) const;

 private:
  struct SourcedMap;

  template <typename T>
  const T& payload(Type type) const;

  Type _type = Type::Null;
  double _number = 0;
  std::shared_ptr<const void> _payload;
};

}  // namespace engine
