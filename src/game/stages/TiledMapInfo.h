#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/Prelude.h"

/// A cell of a tile layer: a tile's number, with its flips in the top three bits. 0 is an empty cell.
using Gid = std::uint32_t;
inline constexpr Gid kGidFlippedHorizontally = 0x80000000;
inline constexpr Gid kGidFlippedVertically = 0x40000000;
inline constexpr Gid kGidFlippedDiagonally = 0x20000000;
inline constexpr Gid kGidNumber = 0x1FFFFFFF;

/// The pictures for a run of gids: either one image cut into tiles, or one image for each.
struct TilesetInfo {
  std::string name;
  Size tileSize;
  int firstGid = 0;
  int tileCount = 0;
  int columns = 0;
  int spacing = 0;
  int margin = 0;
  std::vector<std::string> imageSources;
  std::vector<Size> imageSizes;

  /// The tile's place among this tileset's; negative or past `tileCount` for another's.
  std::int64_t getTileId(Gid gid) const { return std::int64_t{gid & kGidNumber} - firstGid; }
  /// Where a tile lies in the one image, from its top left; zero for a collection of images.
  Rect getRectForGid(Gid gid) const;
};

struct TiledLayerInfo {
  int layerIndex = 0;      ///< among layers and object groups together
  std::vector<Gid> tiles;  ///< row by row from the top; either complete or empty
  ValueMap properties;
  std::string name;
  Size layerSize;  ///< in tiles
  Vec2 offset;     ///< in tiles, y down
  std::uint8_t opacity = 255;
  bool visible = true;
};

struct TiledObjectGroup {
  int layerIndex = 0;
  std::string groupName;
  Vec2 positionOffset;
  ValueMap properties;
  /// Maps of attributes and properties, all strings but for the geometry: "x" and "y" are the bottom left with y up,
  /// "width" and "height" numbers, and "points" or "polylinePoints" lists of {"x", "y"} with y down.
  ValueVector objects;

  Value getProperty(std::string_view name) const { return Value(properties)[name]; }
  /// The first object of that name, or an empty map.
  ValueMap getObject(std::string_view name) const;
};

/// How a map's cells are laid out.
struct TileGrid {
  enum class Orientation { Orthogonal, Hexagonal, Isometric, Staggered };
  enum class StaggerAxis { X, Y };
  enum class StaggerIndex { Odd, Even };

  Size tileSize;
  Orientation orientation = Orientation::Orthogonal;
  StaggerAxis staggerAxis = StaggerAxis::Y;
  StaggerIndex staggerIndex = StaggerIndex::Even;
  int hexSideLength = 0;
};

/// A map in Tiled's TMX format, as read. It does not change afterwards.
class TiledMapInfo : public engine::Ref, public TileGrid {
 public:
  /// Null when the file is missing or damaged; `problem`, when given, then says what is wrong where it is more than a
  /// file that is missing or not XML. Any thread.
  static RefPtr<TiledMapInfo> create(const std::string& path, std::string* problem = nullptr);

  bool initWithXMLFile(const std::string& path, std::string* problem = nullptr);
  /// The tileset that covers a gid, or null.
  const TilesetInfo* findTileset(Gid gid) const;

  Size mapSize;  ///< in tiles
  std::map<int, ValueMap> tileProperties;
  ValueMap properties;
  std::vector<TilesetInfo> tilesets;
  std::vector<TiledLayerInfo> layers;
  std::vector<TiledObjectGroup> objectGroups;
};
