#pragma once

#include <optional>
#include <string>

#include "engine/files/Xml.h"
#include "game/stages/TiledMapInfo.h"

/// Fills a TiledMapInfo from a TMX file. Elements it does not know, or finds in the wrong place, are ignored.
class TiledMapReader : private engine::XmlHandler {
 public:
  explicit TiledMapReader(TiledMapInfo& map) : _map(map) {}

  /// False for a missing file, malformed XML, incomplete tile data, a tileset that cannot be read, a map of cells with
  /// no tileset, a tile that no tileset holds, tiles of no size or a map too large to be real.
  bool parseXMLFile(const std::string& path);
  /// What made parseXMLFile() fail, when it was more than a file that is missing or not XML.
  const std::string& getProblem() const { return _problem; }

 private:
  /// What "property" elements belong to.
  enum class Element { None, Map, Layer, ObjectGroup, Object, Tile };

  void startElement(std::string_view name, const ValueMap& attributes) override;
  void endElement(std::string_view name) override;
  void text(std::string_view text) override;

  void startInTileset(std::string_view name, const Value& attributes);
  void startInLayer(std::string_view name, const Value& attributes);
  void startMap(const Value& attributes);
  void startTileset(const Value& attributes);
  void startLayer(const Value& attributes);
  void startObjectGroup(const Value& attributes);
  void startObject(const Value& attributes);
  void addPoints(const char* key, const Value& attributes);
  void addProperty(const Value& attributes);
  void endMap();
  void endData();
  void endObject();
  /// Keeps the first reason.
  void refuse(std::string problem);

  TiledMapInfo& _map;
  std::string _problem;
  Element _openElement = Element::None;
  int _nextLayerIndex = 0;
  int _openTileGid = 0;
  bool _inTileset = false;
  std::optional<int> _pendingFirstGid;  // while a tileset's own file is being read
  std::size_t _layerCells = 0;
  std::size_t _totalCells = 0;
  std::size_t _xmlTileCursor = 0;
  Value _dataAttributes;  // of the open "data" element, or null
  std::string _textBuffer;
  ValueMap _object;  // the open one
};
