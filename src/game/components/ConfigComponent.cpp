/*
 * Answers questions about one object's settings from two layers, the map data and then the kind's
 * defaults, with the caller's fallback last. Both layers are filled first, through setDefault()
 * and initWithTileMapData(), and the getters then read them on demand. Structured values that
 * arrive as text are parsed once and kept, so whatever replaces map data also drops the parsed
 * copies.
 */
#include "game/components/ConfigComponent.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/JSONParser.h"

namespace {
// Rounds to the nearest whole tile: 70 with tiles of 32 gives 2 tiles, 64. A length of 10 rounds
// to 0 tiles, so minTiles decides. Callers check first that the tile is positive, as it is the
// divisor.
float snapped(float length, float tile, int minTiles) {
  return tile * std::max(std::round(length / tile), static_cast<float>(minTiles));
}

bool hasArea(Size size) { return size.width > 0 && size.height > 0; }

/// As in: object 12 "coin" at (520, 104). Each part that the map leaves out is left out.
std::string describe(const Value& mapObject) {
  const std::string id = mapObject["id"].asString();
  const std::string name = mapObject["name"].asString();
  const Vec2 at = ConfigComponent::pointFromValue(mapObject);
  std::string text = "object";
  if (!id.empty()) text += ' ' + id;
  if (!name.empty()) text += " \"" + name + '"';
  return text + format(" at (%g, %g)", at.x, at.y);
}
}  // namespace

Vec2 ConfigComponent::pointFromValue(const Value& value) {
  if (!value.contains("x") || !value.contains("y")) return {};
  return {value["x"].asFloat(), value["y"].asFloat()};
}

int ConfigComponent::typeOf(const Value& mapObject) {
  if (!mapObject.contains("type")) throw std::out_of_range(describe(mapObject) + " has no \"type\"");
  return mapObject["type"].asInt();
}

Size ConfigComponent::sizeFromValue(const Value& value) {
  if (!value.contains("width") || !value.contains("height")) return {};
  return {value["width"].asFloat(), value["height"].asFloat()};
}

Value ConfigComponent::pointToValue(Vec2 point) { return ValueMap{{"x", point.x}, {"y", point.y}}; }

void ConfigComponent::setDefault(const Value& defaults) {
  _defaults = defaults;
  // The type is written here and in initWithTileMapData(), and the later call wins. Defaults
  // therefore go in first, as in copyFrom(), for the map's own type to prevail.
  if (defaults.contains("type")) _type = defaults["type"].asInt();
}

void ConfigComponent::initWithTileMapData(const Value& mapData) {
  _mapData = mapData;
  _parsed.clear();
  if (keyExist("type")) _type = mapData["type"].asInt();
}

void ConfigComponent::copyFrom(const ConfigComponent& other) {
  setDefault(other._defaults);
  initWithTileMapData(other._mapData);
}

// May return the fallback itself, so the result must not outlive it. The getters convert it within
// the same expression.
const Value& ConfigComponent::find(std::string_view key, const Value& fallback) const {
  for (const Value* source : {&_mapData, &_defaults}) {
    const ValueMap& map = source->asMap();
    if (const auto entry = map.find(key); entry != map.end()) return entry->second;
  }
  return fallback;
}

std::string ConfigComponent::getString(std::string_view key, std::string_view fallback) const {
  return find(key, std::string(fallback)).asString();
}

const Value& ConfigComponent::getValue(std::string_view key) const {
  const Value& property = _mapData[key];
  // Only text from the map is parsed. Anything else, a string among the defaults included, comes
  // back as it is.
  if (!property.isString()) return find(key, Value::null());
  const auto [entry, isNew] = _parsed.try_emplace(std::string(key));
  if (isNew) entry->second = JSONParser::valueFromString(property.asString());
  return entry->second;
}

int ConfigComponent::getId() const { return keyExist("id") ? _mapData["id"].asInt() : -1; }

Size ConfigComponent::getSize() const {
  const Size size = sizeFromValue(_mapData);
  return hasArea(size) ? size : getDefaultSize();
}

std::vector<Vec2> ConfigComponent::getPolygon() const {
  std::vector<Vec2> vertices;
  for (const Value& point : getValue("points").asVector()) {
    // The map's y runs down, so (10, 20) becomes (10, -20).
    vertices.push_back({point.at("x").asFloat(), -point.at("y").asFloat()});
  }
  return vertices;
}

float ConfigComponent::getWidthTileMap(float width) const {
  const float tileWidth = getTileSize().width;
  // Without "minTile" a narrow object can shrink to nothing: 10 with tiles of 32 gives 0.
  return tileWidth > 0 ? snapped(width, tileWidth, getInt("minTile", 0)) : width;
}

Size ConfigComponent::getSizeTileMap() const {
  const Size size = getSize();
  const Size tile = getTileSize();
  // 100 by 50 with tiles of 32 by 16 becomes 96 by 16 here, and 96 by 48 in getSizeByTile().
  return hasArea(tile) ? Size{getWidthTileMap(size.width), tile.height} : size;
}

Size ConfigComponent::getSizeByTile() const {
  const Size size = getSize();
  const Size tile = getTileSize();
  return hasArea(tile) ? Size{snapped(size.width, tile.width, 1), snapped(size.height, tile.height, 1)} : size;
}

void ConfigComponent::setValue(const std::string& key, Value value) {
  ValueMap mapData = _mapData.asMap();
  mapData.insert_or_assign(key, std::move(value));
  _mapData = std::move(mapData);
  // Otherwise getValue() would go on returning the value parsed from the old text.
  _parsed.erase(key);
}
