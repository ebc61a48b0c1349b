#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/components/BaseComponent.h"

/// The configuration of one object: its properties in the map, laid over the defaults of its kind.
/// Getters look in the map data, then in the defaults, then use the caller's fallback.
class ConfigComponent : public BaseComponent {
 public:
  static constexpr std::string_view kName = "ConfigComponent";

  static bool keyExist(std::string_view key, const ValueMap& map) { return map.contains(key); }
  /// From a map with "x" and "y", else zero.
  static Vec2 pointFromValue(const Value& value);
  /// From a map with "width" and "height", else zero.
  static Size sizeFromValue(const Value& value);
  static Value pointToValue(Vec2 point);
  /// A map object's "type". Throws, naming the object, when it has none.
  static int typeOf(const Value& mapObject);

  virtual void setDefault(const Value& defaults);
  virtual void initWithTileMapData(const Value& mapData);
  /// Takes over the defaults and the map data of another object.
  void copyFrom(const ConfigComponent& other);

  /// The kind of object; -1 when neither the map data nor the defaults name one.
  int getType() const { return _type; }
  /// Whether the map sets the key on this very object.
  bool keyExist(std::string_view key) const { return _mapData.contains(key); }

  int getInt(std::string_view key, int fallback) const { return find(key, fallback).asInt(); }
  float getFloat(std::string_view key, float fallback) const { return find(key, fallback).asFloat(); }
  bool getBool(std::string_view key, bool fallback) const { return find(key, fallback).asBool(); }
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  /// A structured value, or null. Map properties are text, so a string found there is parsed as JSON.
  const Value& getValue(std::string_view key) const;
  Vec2 getPoint(std::string_view key) const { return pointFromValue(getValue(key)); }
  Size getSize(std::string_view key) const { return sizeFromValue(getValue(key)); }

  /// The map object's id, or -1.
  int getId() const;
  Vec2 getPosition() const { return pointFromValue(_mapData); }
  Vec2 getPositionCenter() const { return getPosition() + getSize().center(); }
  /// The map object's size when it has one, else the kind's.
  Size getSize() const;
  Size getDefaultSize() const { return sizeFromValue(_defaults); }
  /// The vertices of "points" relative to the position, with y up. Throws when one lacks a coordinate.
  std::vector<Vec2> getPolygon() const;

  /// "tileWidth" by "tileHeight", each 0 when it is missing.
  Size getTileSize() const { return {getFloat("tileWidth", 0), getFloat("tileHeight", 0)}; }
  /// The width rounded to whole tiles of "tileWidth", at least "minTile" of them; unchanged without a tile width.
  float getWidthTileMap(float width) const;
  /// The size as one row of whole tiles.
  Size getSizeTileMap() const;
  /// The size as whole tiles both ways, at least one.
  Size getSizeByTile() const;

  /// These write into the map data.
  void setValue(const std::string& key, Value value);
  void setInt(const std::string& key, int value) { setValue(key, value); }
  void setFloat(const std::string& key, float value) { setValue(key, value); }
  void setBool(const std::string& key, bool value) { setValue(key, value); }
  void setString(const std::string& key, std::string value) { setValue(key, std::move(value)); }

 protected:
  const Value& getDefaults() const { return _defaults; }

 private:
  const Value& find(std::string_view key, const Value& fallback) const;

  int _type = -1;
  Value _mapData;
  Value _defaults;
  mutable ValueMap _parsed;
};
