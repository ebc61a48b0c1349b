/*
 * Builds a TiledMapInfo from the callbacks of an XML parser, which come in document order and
 * carry no context of their own. What is open is therefore kept between calls: _inTileset and
 * _openElement decide where a starting element goes, and endElement() completes what it closes.
 * Encoded tiles are gathered as text while _dataAttributes is set and decoded when their element
 * ends. A tileset in its own file is read by the same reader, from inside the map's own parse. A
 * problem does not stop the parse; refuse() notes it and parseXMLFile() turns it into a failure at
 * the end.
 */
#include "game/stages/TiledMapReader.h"

#include <algorithm>
#include <utility>

#include "engine/files/Files.h"
#include "game/core/Utils.h"
#include "game/stages/TileData.h"

namespace {

// In all layers together: some sixty times what the largest stage has.
constexpr double kMaxCells = 2'000'000;
// Twenty times the game's tiles.
constexpr float kMaxTileSide = 1024;

Size sizeOf(const Value& attributes, const char* width = "width", const char* height = "height") {
  return {attributes[width].asFloat(), attributes[height].asFloat()};
}

Vec2 pointOf(const Value& attributes) { return {attributes["x"].asFloat(), attributes["y"].asFloat()}; }

float whole(const Value& number) { return static_cast<float>(number.asInt()); }

// Adds as doubles, which hold every sum of two ints exactly, where int addition could overflow on
// numbers from the file: 2147483647 + 1 is 2147483648 here.
int sum(int a, int b) { return Value(static_cast<double>(a) + b).asInt(); }

bool isCountOfTiles(Size size) {
  return std::min(size.width, size.height) >= 0 && std::max(size.width, size.height) <= kMaxCells;
}

/// A number that is no number reads as 0.
bool isTileSize(Size size) {
  return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kMaxTileSide;
}

/// Sets `value` to the enumerator at the place of `text` among the names, if it is there.
template <typename Enum>
void readEnum(const Value& text, std::initializer_list<std::string_view> names, Enum& value) {
  // The names must stand in the order of the enumerators, counted from 0: "isometric" is third, so
  // it gives 2. An unknown name leaves the value as it was.
  const auto* name = std::ranges::find(names, text.asString());
  if (name != names.end()) value = static_cast<Enum>(name - names.begin());
}

}  // namespace

bool TiledMapReader::parseXMLFile(const std::string& path) {
  const auto document = engine::files::read(path);
  return document && engine::parseXml(*document, *this) && _problem.empty();
}

void TiledMapReader::refuse(std::string problem) {
  if (_problem.empty()) _problem = std::move(problem);
}

void TiledMapReader::startElement(std::string_view name, const ValueMap& attributeMap) {
  const Value attributes = attributeMap;
  if (name == "property") return addProperty(attributes);
  // Comes before the tests of _openElement, so that an "objectgroup" or "object" inside a tile of
  // the set is not taken for one of the map's.
  if (_inTileset) return startInTileset(name, attributes);
  if (_openElement == Element::Layer) return startInLayer(name, attributes);
  if (_openElement == Element::Object) {
    if (name == "polygon") addPoints("points", attributes);
    if (name == "polyline") addPoints("polylinePoints", attributes);
    return;
  }
  if (name == "map") startMap(attributes);
  if (name == "tileset") startTileset(attributes);
  if (name == "layer") startLayer(attributes);
  if (name == "objectgroup") startObjectGroup(attributes);
  // startObject() needs a group to take its offset from. The test is not for Element::ObjectGroup,
  // because the end of an object leaves None and the next one must still be accepted.
  if (name == "object" && !_map.objectGroups.empty()) startObject(attributes);
}

void TiledMapReader::endElement(std::string_view name) {
  if (name == "tileset") _inTileset = false;
  if (_inTileset) return;
  if (name == "data" && !_dataAttributes.isNull()) endData();
  if (name == "object" && _openElement == Element::Object) endObject();
  if (name == "map") endMap();
  if (name == "map" || name == "layer" || name == "objectgroup" || name == "object") _openElement = Element::None;
}

void TiledMapReader::text(std::string_view text) {
  if (!_dataAttributes.isNull()) _textBuffer += text;
}

void TiledMapReader::startMap(const Value& attributes) {
  readEnum(attributes["orientation"], {"orthogonal", "hexagonal", "isometric", "staggered"}, _map.orientation);
  readEnum(attributes["staggeraxis"], {"x", "y"}, _map.staggerAxis);
  readEnum(attributes["staggerindex"], {"odd", "even"}, _map.staggerIndex);
  _map.hexSideLength = attributes["hexsidelength"].asInt();
  _map.mapSize = sizeOf(attributes);
  _map.tileSize = sizeOf(attributes, "tilewidth", "tileheight");
  if (!isCountOfTiles(_map.mapSize)) refuse("it is too large");
  // A map without cells has no use for their size.
  if (_map.mapSize.width * _map.mapSize.height > 0 && !isTileSize(_map.tileSize)) {
    refuse(format("its tiles are %s x %s px", attributes["tilewidth"].asString().c_str(),
                  attributes["tileheight"].asString().c_str()));
  }
  _openElement = Element::Map;
}

void TiledMapReader::endMap() {
  // Its ground would not be seen. As with the size of its tiles, a map without cells has no use for them.
  if (_map.mapSize.width * _map.mapSize.height > 0 && _map.tilesets.empty()) refuse("it has no tileset");
  // This waits for the end of the map, when its tilesets are complete. Gid 0 is an empty cell.
  for (const TiledLayerInfo& layer : _map.layers) {
    const auto unseen =
        std::ranges::find_if(layer.tiles, [this](Gid gid) { return gid != 0 && !_map.findTileset(gid); });
    if (unseen != layer.tiles.end()) {
      refuse(format("tile %u of layer \"%s\" is in no tileset", *unseen & kGidNumber, layer.name.c_str()));
    }
  }
}

void TiledMapReader::startTileset(const Value& attributes) {
  const int firstGid = std::max(0, attributes["firstgid"].asInt());
  if (const std::string source = attributes["source"].asString(); !source.empty()) {
    if (_pendingFirstGid) return;  // a tileset's file may not point to another, which could be itself
    // The map's number waits here while the tileset's own file is read. With firstgid 101, the
    // "tileset" element of that file comes back to this method and is stored with 101.
    _pendingFirstGid = firstGid;
    // A file that parses but holds no tileset would otherwise pass, so the count has to grow.
    const std::size_t before = _map.tilesets.size();
    // Without it the stage would have no ground to be seen.
    if (!parseXMLFile(source) || _map.tilesets.size() == before) refuse("its tileset " + source + " cannot be read");
    _pendingFirstGid.reset();
    return;
  }
  _map.tilesets.push_back({.name = attributes["name"].asString(),
                           .tileSize = sizeOf(attributes, "tilewidth", "tileheight"),
                           .firstGid = _pendingFirstGid.value_or(firstGid),
                           .tileCount = attributes["tilecount"].asInt(),
                           .columns = attributes["columns"].asInt(),
                           .spacing = attributes["spacing"].asInt(),
                           .margin = attributes["margin"].asInt()});
  _inTileset = true;
}

void TiledMapReader::startInTileset(std::string_view name, const Value& attributes) {
  TilesetInfo& tileset = _map.tilesets.back();
  if (name == "image") {
    tileset.imageSources.push_back(attributes["source"].asString());
    // With no columns the tileset keeps the source alone, so imageSizes can be shorter than
    // imageSources.
    if (tileset.columns >= 1) tileset.imageSizes.push_back(sizeOf(attributes));
  } else if (name == "tile") {
    _openTileGid = sum(tileset.firstGid, attributes["id"].asInt());
    _map.tileProperties[_openTileGid] = {};
    _openElement = Element::Tile;
  }
}

void TiledMapReader::startLayer(const Value& attributes) {
  const Size size{whole(attributes["width"]), whole(attributes["height"])};
  // In double, since a float product is rounded above 16777216. The sides are tested as well
  // because two negative ones give a positive product, and the running total stops many layers
  // that are each small enough.
  const double cells = static_cast<double>(size.width) * size.height;
  if (!isCountOfTiles(size) || static_cast<double>(_totalCells) + cells > kMaxCells) refuse("it is too large");
  // The layer is not opened, so its "data" finds no place and nothing of that size is allocated.
  if (!_problem.empty()) return;
  _layerCells = static_cast<std::size_t>(cells);
  _totalCells += _layerCells;

  // The clamp keeps the cast to eight bits in range; 0.5 becomes 127.
  const float opacity = std::clamp(Utils::getFloat(attributes.asMap(), "opacity", 1), 0.0f, 1.0f);
  // Layers and object groups draw from one counter, which keeps their order in the file: layer,
  // group, layer become 0, 1, 2.
  _map.layers.push_back({.layerIndex = _nextLayerIndex++,
                         .name = attributes["name"].asString(),
                         .layerSize = size,
                         .offset = pointOf(attributes),
                         .opacity = static_cast<std::uint8_t>(opacity * 255),
                         .visible = Utils::getBool(attributes.asMap(), "visible", true)});
  _dataAttributes = {};
  _openElement = Element::Layer;
}

void TiledMapReader::startInLayer(std::string_view name, const Value& attributes) {
  std::vector<Gid>& tiles = _map.layers.back().tiles;
  if (name == "data" && attributes["encoding"].asString().empty()) {
    // Without an encoding the tiles follow as elements. Cells they do not fill stay 0, which is
    // empty, and the cursor test below drops any beyond the layer's size.
    tiles.resize(_layerCells);
    _xmlTileCursor = 0;
  } else if (name == "data") {
    _dataAttributes = attributes;
    _textBuffer.clear();
  } else if (name == "tile" && _xmlTileCursor < tiles.size()) {
    tiles[_xmlTileCursor++] = parseGid(attributes["gid"].asString());
  }
}

void TiledMapReader::endData() {
  const Value data = std::exchange(_dataAttributes, {});
  auto tiles = decodeTileData(_textBuffer, data["encoding"].asString(), data["compression"].asString(), _layerCells);
  if (!tiles) refuse("the tiles of layer \"" + _map.layers.back().name + "\" are damaged");
  if (tiles) _map.layers.back().tiles = std::move(*tiles);
}

void TiledMapReader::startObjectGroup(const Value& attributes) {
  _map.objectGroups.push_back({.layerIndex = _nextLayerIndex++,
                               .groupName = attributes["name"].asString(),
                               .positionOffset = pointOf(attributes).scaled(_map.tileSize.toVec2())});
  _openElement = Element::ObjectGroup;
}

void TiledMapReader::startObject(const Value& attributes) {
  const Vec2 offset = _map.objectGroups.back().positionOffset;
  const float height = whole(attributes["height"]);
  _object = attributes.asMap();
  _object["x"] = offset.x + whole(attributes["x"]);
  // The file's y runs down from the top of the map; this one runs up from the bottom, to the
  // object's lower edge. A map 480 high with y 400, height 32 and no offset gives 48.
  _object["y"] = _map.mapSize.height * _map.tileSize.height - whole(attributes["y"]) - offset.y - height;
  _object["width"] = whole(attributes["width"]);
  _object["height"] = height;
  _openElement = Element::Object;
}

// "0,0 32,-16" becomes two points, moved by the group's offset but, unlike the object itself, not
// turned upside down. A pair without a comma gets no y.
void TiledMapReader::addPoints(const char* key, const Value& attributes) {
  const Vec2 offset = _map.objectGroups.back().positionOffset;
  ValueVector points;
  for (const std::string& pair : Utils::parseString(attributes["points"].asString(), ' ')) {
    const std::vector<std::string> coordinates = Utils::parseString(pair, ',');
    ValueMap point;
    if (!coordinates.empty()) point["x"] = sum(Value(coordinates[0]).asInt(), Value(offset.x).asInt());
    if (coordinates.size() > 1) point["y"] = sum(Value(coordinates[1]).asInt(), Value(offset.y).asInt());
    points.emplace_back(std::move(point));
  }
  if (!points.empty()) _object[key] = std::move(points);
}

void TiledMapReader::endObject() { _map.objectGroups.back().objects.emplace_back(std::exchange(_object, {})); }

void TiledMapReader::addProperty(const Value& attributes) {
  const std::string name = attributes["name"].asString();
  const Value& value = attributes["value"];
  // Of two with one name, the first wins, except on objects and tiles.
  if (_openElement == Element::Map) _map.properties.emplace(name, value);
  if (_openElement == Element::Layer) _map.layers.back().properties.emplace(name, value);
  if (_openElement == Element::ObjectGroup) _map.objectGroups.back().properties.emplace(name, value);
  // Properties share the map with the object's attributes, so one named "width" replaces the
  // width.
  if (_openElement == Element::Object) _object[name] = value;
  if (_openElement == Element::Tile) _map.tileProperties[_openTileGid][name] = value;
}
