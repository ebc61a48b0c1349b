/*
 * Reads a map through TiledMapReader, which fills the object in place, and answers lookups on the
 * result: a gid's tileset, its rectangle on the sheet, an object by name.
 */
#include "game/stages/TiledMapInfo.h"

#include "game/stages/TiledMapReader.h"

Rect TilesetInfo::getRectForGid(Gid gid) const {
  if (imageSizes.size() != 1) return {};
  const auto id = getTileId(gid);
  const Vec2 pitch = tileSize.toVec2() + Vec2::of(spacing, spacing);
  const auto border = static_cast<float>(margin);
  // The last tile of a row needs no spacing after it, hence the one added. With margin 1, spacing
  // 2 and tiles of 32, an image 135 wide holds 136 / 34 = 4, and id 6 lies at column 2, row 1, or
  // 69, 35.
  const int perRow = Value((imageSizes[0].width - border + static_cast<float>(spacing)) / pitch.x).asInt();
  const Vec2 cell = perRow > 0 ? Vec2::of(id % perRow, id / perRow) : Vec2::of(id, 0);
  return Rect::at(cell.scaled(pitch) + Vec2{border, border}, tileSize);
}

ValueMap TiledObjectGroup::getObject(std::string_view name) const {
  for (const Value& object : objects) {
    if (object["name"].asString() == name) return object.asMap();
  }
  return {};
}

RefPtr<TiledMapInfo> TiledMapInfo::create(const std::string& path, std::string* problem) {
  const auto map = makeRef<TiledMapInfo>();
  // After a failure the half-filled map is dropped with its only reference.
  return map->initWithXMLFile(path, problem) ? map : nullptr;
}

bool TiledMapInfo::initWithXMLFile(const std::string& path, std::string* problem) {
  TiledMapReader reader(*this);
  const bool isRead = reader.parseXMLFile(path);
  if (problem) *problem = reader.getProblem();
  return isRead;
}

const TilesetInfo* TiledMapInfo::findTileset(Gid gid) const {
  for (const TilesetInfo& tileset : tilesets) {
    if (const auto id = tileset.getTileId(gid); id >= 0 && id < tileset.tileCount) return &tileset;
  }
  return nullptr;
}
