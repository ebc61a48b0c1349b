#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A JSON object sorted into typed tables. A key that is absent, or holds another kind, gives the fallback or an empty
/// value.
class Config {
 public:
  Config() = default;
  explicit Config(const rapidjson::Value& json);

  /// Only 0 and 1 (false and true) count; any other number gives the fallback.
  bool getBool(std::string_view key, bool fallback = false) const;
  double getDouble(std::string_view key, double fallback = 0) const;
  /// Truncates toward zero.
  int getInt(std::string_view key, int fallback = 0) const;
  const std::string& getString(std::string_view key) const;
  const Config& getConfig(std::string_view key) const;

  const std::vector<double>& getDoubleVec(std::string_view key) const;
  // A list of its own for each call, so that no later call, on any record, changes one already taken.
  std::vector<int> getIntVec(std::string_view key) const;
  std::vector<std::int64_t> getLongVec(std::string_view key) const;
  std::vector<float> getFloatVec(std::string_view key) const;
  const std::vector<std::string>& getStringVec(std::string_view key) const;
  const std::vector<Config>& getConfigVec(std::string_view key) const;

  /// The records of a file whose root is a list.
  const std::vector<Config>& getItems() const { return _items; }

  /// Appends to the key's list of strings.
  void addString(const std::string& key, std::string text) { _stringVecs[key].push_back(std::move(text)); }

 private:
  template <typename T>
  using Table = std::map<std::string, T, std::less<>>;

  void addMember(const std::string& key, const rapidjson::Value& json);
  void addElement(const std::string& key, const rapidjson::Value& json);

  Table<double> _doubles;
  Table<std::string> _strings;
  Table<Config> _configs;
  Table<std::vector<double>> _doubleVecs;
  Table<std::vector<std::string>> _stringVecs;
  Table<std::vector<Config>> _configVecs;
  std::vector<Config> _items;
};
