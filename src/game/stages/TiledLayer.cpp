/*
 * Turns a layer's gids into placed tiles and draws those near the window. setupTiles() finds one
 * look for each tile number, works out each cell's position for the map's orientation, and files
 * the tile's index under the upright strip where its left edge lies. draw() brings the window into
 * the layer's space, gathers the strips it touches and draws their tiles in the order they were
 * added. The selection is kept between frames and rebuilt when the range of strips changes or a
 * tile is added.
 */
#include "game/stages/TiledLayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/core/Utils.h"

using engine::Affine;
using Orientation = TileGrid::Orientation;
using StaggerAxis = TileGrid::StaggerAxis;
using StaggerIndex = TileGrid::StaggerIndex;

namespace {

constexpr float kStripWidth = 128;

// Rounds down rather than towards 0, so that strips left of the origin are as wide as the others:
// 300 is in strip 2, and -1 in strip -1, not 0.
int stripAt(float x) { return Value(std::floor(x / kStripWidth)).asInt(); }

bool isOdd(float number) { return std::fmod(std::trunc(std::abs(number)), 2.0f) == 1; }

engine::SpriteFrame* findPicture(const std::string& image, bool useSpriteFrames) {
  auto& frames = engine::SpriteFrameCache::get();
  engine::SpriteFrame* frame = useSpriteFrames ? frames.findFrame(image.substr(0, image.rfind('.'))) : nullptr;
  return frame ? frame : frames.findPicture(image);
}

/// Edges and props fill little of their tiles, and a map may say so to spare the overdraw. Zero when it does not.
Rect drawnPart(const TiledMapInfo& map, Gid gid) {
  const auto properties = map.tileProperties.find(static_cast<int>(gid & kGidNumber));
  Rect part;
  if (properties != map.tileProperties.end())
    Utils::getRectFromString(part, Utils::getString(properties->second, "drawn"));
  return part;
}

/// Turns a tile of that size, with its bottom left at the origin, as its gid says.
Affine orientation(Gid gid, Size size) {
  Affine turn;
  if (gid & kGidFlippedDiagonally) {
    // Mirrors across the diagonal that leaves the top left corner in place and swaps the other
    // two. A 40 x 20 tile comes out 20 x 40, so the flips below must mirror within the swapped
    // size. The diagonal has to come first: followed by a horizontal flip it makes a clockwise
    // quarter turn.
    turn = {0, -1, -1, 0, size.height, size.width};
    size = {size.height, size.width};
  }
  if (gid & kGidFlippedHorizontally) turn = Affine{-1, 0, 0, 1, size.width, 0} * turn;
  if (gid & kGidFlippedVertically) turn = Affine{1, 0, 0, -1, 0, size.height} * turn;
  return turn;
}

}  // namespace

TiledLayer::TiledLayer(const TiledLayerInfo& layer, const TiledMapInfo& map)
    : _layerName(layer.name), _layerSize(layer.layerSize), _grid(map), _properties(layer.properties) {
  setOpacity(layer.opacity);
  setPosition(calculateLayerOffset(layer.offset));
  setContentSize(measure());
}

void TiledLayer::setupTiles(const TiledLayerInfo& layer, const TiledMapInfo& map, bool useSpriteFrames) {
  std::map<Gid, Look> looks;
  const auto width = static_cast<int>(_layerSize.width);
  for (int i = 0; i < std::ssize(layer.tiles); ++i) {
    const int row = i / width;
    const int column = columnAt(i % width);
    // Read by column, not by i: columnAt() may change the order within the row, and tiles are
    // drawn in the order they are added.
    const Gid gid = layer.tiles[row * width + column];
    if (gid == 0) continue;
    const auto [look, isNew] = looks.try_emplace(gid & kGidNumber);
    // A look depends on the tile's number alone, so tiles that differ in their flips share it. The
    // flips stay in each tile's own gid.
    if (isNew) look->second = findLook(gid, map, useSpriteFrames);
    addTile(gid, Vec2::of(column, row), look->second);
  }
}

TiledLayer::Look TiledLayer::findLook(Gid gid, const TiledMapInfo& map, bool useSpriteFrames) {
  const TilesetInfo* tileset = map.findTileset(gid);
  if (!tileset) return {};
  // One image is a sheet that all the tiles are cut from; otherwise each tile has its own image,
  // at its id. An id beyond the list shows nothing.
  const auto index = tileset->imageSources.size() == 1 ? 0 : tileset->getTileId(gid);
  engine::SpriteFrame* picture =
      index < std::ssize(tileset->imageSources) ? findPicture(tileset->imageSources[index], useSpriteFrames) : nullptr;
  if (!picture) return {};

  const auto orWhole = [](const Rect& part, Size size) { return part == Rect{} ? Rect::at({}, size) : part; };
  const Rect source = orWhole(tileset->getRectForGid(gid), picture->getSize());
  // Clipped, so that a "drawn" property larger than the tile cannot bring in its neighbours on the
  // sheet.
  const Rect drawn = orWhole(drawnPart(map, gid), source.size()).clipped(Rect::at({}, source.size()));
  return {picture, source, drawn, picture->isOpaque(source), picture->getRevision()};
}

/// Staggered columns overlap, so the higher ones of a row are drawn first.
int TiledLayer::columnAt(int place) const {
  if (_grid.orientation != Orientation::Hexagonal || _grid.staggerAxis != StaggerAxis::X) return place;
  // With Even, the odd columns are the higher ones. For 5 columns highCount is 2, and places 0 to
  // 4 become columns 1, 3, 0, 2, 4.
  const int firstHigh = _grid.staggerIndex == StaggerIndex::Even ? 1 : 0;
  const int highCount = (static_cast<int>(_layerSize.width) + 1 - firstHigh) / 2;
  return place < highCount ? 2 * place + firstHigh : 2 * (place - highCount) + 1 - firstHigh;
}

void TiledLayer::addTile(Gid gid, Vec2 cell, const Look& look) {
  if (!look.picture) return;
  const Tile tile{look, getPositionAt(cell), gid};
  // The height counts as well, since a diagonal flip lays a tile on its side.
  _widestTile = std::max({_widestTile, tile.source.width, tile.source.height});
  _strips[stripAt(tile.position.x)].push_back(static_cast<int>(_tiles.size()));
  _tiles.push_back(tile);
  // A range that ends before it starts, so that the next draw selects afresh and finds this tile.
  _selectedStrips = {1, 0};
}

void TiledLayer::selectStrips(int first, int last) {
  if (std::exchange(_selectedStrips, {first, last}) == std::pair(first, last)) return;
  _selectedTiles.clear();
  for (auto strip = _strips.lower_bound(first); strip != _strips.end() && strip->first <= last; ++strip) {
    _selectedTiles.insert(_selectedTiles.end(), strip->second.begin(), strip->second.end());
  }
  // The strips were gathered from left to right, but an index is a place in the drawing order: 0,
  // 5 and 1, 6 must become 0, 1, 5, 6 for overlaps to look right.
  std::ranges::sort(_selectedTiles);
}

void TiledLayer::draw(engine::Renderer& renderer, const engine::DrawState& state) {
  const Rect seen = state.transform.inverse().apply(renderer.getVisibleRect());
  // A tile is filed by its left edge alone, so the search starts one widest tile early. With the
  // window from 300 to 1100 and a widest tile of 64, strips 1 to 8 are taken.
  selectStrips(stripAt(seen.x - _widestTile), stripAt(seen.maxX()));
  for (const int index : _selectedTiles) {
    Tile& tile = _tiles[index];
    if (tile.picture->getRevision() != tile.revision) {  // its sheet was replaced by a twin
      tile.opaque = tile.picture->isOpaque(tile.source);
      tile.revision = tile.picture->getRevision();
    }
    const Size size = tile.source.size();
    const Affine place = Affine{.tx = tile.position.x, .ty = tile.position.y} * orientation(tile.gid, size);
    // `drawn` counts down from the tile's top, while the target counts up from its bottom. In a
    // tile 64 high, a part from 10 to 30 starts at 64 - 30 = 34.
    const Rect target = Rect::at({tile.drawn.x, size.height - tile.drawn.maxY()}, tile.drawn.size());
    tile.picture->draw(renderer, state.transform * place, tile.drawn.moved(tile.source.origin()), target,
                       {.tint = state.tint, .opaque = tile.opaque});
  }
}

Size TiledLayer::measure() const {
  const auto [columns, rows] = _layerSize;
  const auto [width, height] = _grid.tileSize;
  if (_grid.orientation != Orientation::Hexagonal) return {columns * width, rows * height};
  const auto staggered = [side = static_cast<float>(_grid.hexSideLength)](float count, float length) {
    // Each pair of rows or columns adds length + side, and an odd one left over a full length.
    // Five rows of height 60 with side 30 take 2 * 90 + 60 = 240.
    return (length + side) * std::trunc(count / 2) + (isOdd(count) ? length : 0);
  };
  if (_grid.staggerAxis == StaggerAxis::Y) return {width * (columns + 0.5f), staggered(rows, height)};
  return {staggered(columns, width), height * (rows + 0.5f)};
}

Vec2 TiledLayer::calculateLayerOffset(Vec2 offset) const {
  const auto [x, y] = offset;
  const auto [width, height] = _grid.tileSize;
  if (_grid.orientation == Orientation::Orthogonal) return {x * width, -y * height};
  if (_grid.orientation == Orientation::Isometric) return {width / 2 * (x - y), height / 2 * (-x - y)};
  if (_grid.orientation == Orientation::Staggered) return {x * width + (isOdd(y) ? width / 2 : 0), -y * height / 2};

  // This shift applies even to an offset of 0. It makes up for getPositionForHexAt(), which moves
  // odd rows half a tile left with Even, and odd columns half a tile down with Odd, and so past
  // the layer's edge.
  const bool even = _grid.staggerIndex == StaggerIndex::Even;
  const float overlap = (width - static_cast<float>(_grid.hexSideLength)) / 2;
  if (_grid.staggerAxis == StaggerAxis::Y) {
    return {x * width + (even ? std::trunc(width / 2) : 0), -y * (height - overlap)};
  }
  return {x * (width - overlap), (even ? 0 : std::trunc(height / 2)) - y * height};
}

Vec2 TiledLayer::getPositionAt(Vec2 cell) const {
  if (_grid.orientation == Orientation::Orthogonal) return getPositionForOrthoAt(cell);
  if (_grid.orientation == Orientation::Isometric) return getPositionForIsoAt(cell);
  if (_grid.orientation == Orientation::Staggered) return getPositionForStaggeredAt(cell);
  return getPositionForHexAt(cell);
}

Vec2 TiledLayer::getPositionForOrthoAt(Vec2 cell) const {
  return Vec2{cell.x, _layerSize.height - cell.y - 1}.scaled(_grid.tileSize.toVec2());
}

Vec2 TiledLayer::getPositionForIsoAt(Vec2 cell) const {
  // Counted in half tiles: a column further goes right and down by one, a row further left and
  // down. In a 10 x 10 layer of 64 x 32 tiles, cell 0, 0 is at 9 * 32, 18 * 16, or 288, 288.
  const Vec2 halves{_layerSize.width + cell.x - cell.y - 1, 2 * _layerSize.height - cell.x - cell.y - 2};
  return halves.scaled(_grid.tileSize.center());
}

Vec2 TiledLayer::getPositionForStaggeredAt(Vec2 cell) const {
  const Vec2 square = getPositionForOrthoAt(cell);
  // Rows lie half a tile apart, with the odd ones half a tile to the right to fill the gaps.
  return {square.x + (isOdd(cell.y) ? _grid.tileSize.width / 2 : 0), square.y / 2};
}

Vec2 TiledLayer::getPositionForHexAt(Vec2 cell) const {
  const Vec2 square = getPositionForOrthoAt(cell);
  const auto side = static_cast<float>(_grid.hexSideLength);
  const auto [width, height] = _grid.tileSize;
  const float shift = _grid.staggerIndex == StaggerIndex::Even ? 0.5f : -0.5f;
  if (_grid.staggerAxis == StaggerAxis::Y) {
    // Neighbouring rows interlock, so they lie (height + side) / 2 apart: 45 for height 60 and
    // side 30.
    return {square.x - (isOdd(cell.y) ? width * shift : 0), (_layerSize.height - cell.y - 1) * (height + side) / 2};
  }
  return {cell.x * (width + side) / 2, square.y + (isOdd(cell.x) ? height * shift : 0)};
}
