/*
 * Divides a map object's size into whole tiles and lists their indices and centres, with row 0 at
 * the bottom.
 */
#include "game/objects/grounds/TileGrid.h"

#include "game/components/ConfigComponent.h"

int countTiles(float length, float tileLength) {
  // Rounds to the nearest count: a length of 95 over tiles of 32 gives 3. A tile length of zero
  // gives none.
  return tileLength > 0 ? static_cast<int>(std::lround(length / tileLength)) : 0;
}

TileGrid::TileGrid(const ConfigComponent& config)
    : tileSize{config.getFloat("tileWidth", 0), config.getFloat("tileHeight", 0)}, size(config.getSizeByTile()) {}

std::vector<TileIndex> TileGrid::getTiles() const {
  std::vector<TileIndex> tiles;
  for (int row = 0; row < countTiles(size.height, tileSize.height); ++row) {
    for (int column = 0; column < countTiles(size.width, tileSize.width); ++column) tiles.push_back({column, row});
  }
  return tiles;
}

Vec2 TileGrid::getCentre(TileIndex tile) const {
  const Vec2 steps{static_cast<float>(tile.column), static_cast<float>(tile.row)};
  return steps.scaled(tileSize.toVec2()) + tileSize.center();
}
