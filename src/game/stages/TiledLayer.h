#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "game/stages/TiledMapInfo.h"

/// Draws one tile layer of a map. Tiles are not nodes, and only those in the window's columns are looked at, so a long
/// stage costs no more than a short one.
class TiledLayer : public Node {
 public:
  /// No tiles yet.
  TiledLayer(const TiledLayerInfo& layer, const TiledMapInfo& map);

  /// With `useSpriteFrames`, an image is first looked for as the frame of its name without the extension.
  void setupTiles(const TiledLayerInfo& layer, const TiledMapInfo& map, bool useSpriteFrames);

  /// The bottom left of a cell, given as column and row from the top.
  Vec2 getPositionAt(Vec2 cell) const;
  Vec2 getPositionForOrthoAt(Vec2 cell) const;
  Vec2 getPositionForIsoAt(Vec2 cell) const;
  Vec2 getPositionForHexAt(Vec2 cell) const;
  Vec2 getPositionForStaggeredAt(Vec2 cell) const;
  /// From tiles to pixels.
  Vec2 calculateLayerOffset(Vec2 offset) const;

  const std::string& getLayerName() const { return _layerName; }
  Value getProperty(std::string_view name) const { return _properties[name]; }

 protected:
  void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

 private:
  struct Look {
    RefPtr<engine::SpriteFrame> picture;  // null for a gid that shows nothing
    Rect source;                          // the tile's part of the picture
    Rect drawn;                           // the part of the tile, from its top left, that is not clear
    bool opaque = false;
    unsigned revision = 0;  // of the picture, when `opaque` was found
  };

  struct Tile : Look {
    Vec2 position;
    Gid gid;
  };

  static Look findLook(Gid gid, const TiledMapInfo& map, bool useSpriteFrames);
  void addTile(Gid gid, Vec2 cell, const Look& look);
  Size measure() const;
  int columnAt(int place) const;
  void selectStrips(int first, int last);

  std::string _layerName;
  Size _layerSize;
  TileGrid _grid;
  Value _properties;
  std::vector<Tile> _tiles;                 // in drawing order
  std::map<int, std::vector<int>> _strips;  // the tiles that start in each upright strip of the layer
  float _widestTile = 0;
  std::pair<int, int> _selectedStrips{1, 0};
  std::vector<int> _selectedTiles;
};
