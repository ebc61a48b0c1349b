#pragma once

#include <compare>
#include <vector>

#include "game/core/Prelude.h"

class ConfigComponent;

/// A tile's place in its ground, counted from the bottom left. By default, no tile.
struct TileIndex {
  int column = -1;
  int row = -1;

  bool isValid() const { return column >= 0 && row >= 0; }
  auto operator<=>(const TileIndex&) const = default;
};

/// How a map object divides into tiles of "tileWidth" by "tileHeight". Without those keys it has none.
struct TileGrid {
  TileGrid() = default;
  explicit TileGrid(const ConfigComponent& config);

  /// Row by row from the bottom.
  std::vector<TileIndex> getTiles() const;
  /// From the bottom left corner of the ground.
  Vec2 getCentre(TileIndex tile) const;

  Size tileSize;
  Size size;
};

/// How many tiles come nearest to a length; none if they have no size.
int countTiles(float length, float tileLength);
