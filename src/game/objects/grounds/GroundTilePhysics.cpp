/*
 * Keeps a ground's tiles as separate fixtures of one body, with _fixtureTiles as the record of
 * which are live. newTile adds to that record and takeFixtureIndex removes from it, so breaking,
 * removing and dropping a tile all go through the latter. Views belong to the sibling animation
 * and are looked up by tile, which lets a ground work without them.
 */
#include "game/objects/grounds/GroundTilePhysics.h"

#include "game/components/ConfigComponent.h"
#include "game/components/SoundComponent.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/TaskTargetType.h"
#include "game/objects/TileView.h"
#include "game/objects/grounds/GroundTileAnimation.h"

namespace {
constexpr int kShardsZOrder = 100;  // over the tiles beside them
constexpr const char* kBreakSound = "sfx/sfx_break brick.mp3";
}  // namespace

void GroundTilePhysics::lazyInit() {
  initGround();
  _tileAnimation = sibling<GroundTileAnimation>();
  _climbable = _configComponent->getBool("canClimb", false);
  _grid = TileGrid(*_configComponent);
  for (const TileIndex tile : _grid.getTiles()) newTile(tile);
  setScreenWidth(_grid.size.width);
}

b2Fixture* GroundTilePhysics::newTile(TileIndex tile) {
  // Grid centres count from the grid's corner, but shapes are placed from the body's middle. In a
  // grid of 100 by 50 px, a tile centred on (25, 25) gets its box at (-25, 0).
  const Vec2 centre = _grid.getCentre(tile) - _grid.size.center();
  b2Fixture* fixture = addBoxShape(_grid.tileSize.width, _grid.tileSize.height, centre);
  if (fixture) _fixtureTiles.emplace(fixture, tile);
  return fixture;
}

TileIndex GroundTilePhysics::getFixtureIndex(b2Fixture* fixture) const {
  const auto entry = _fixtureTiles.find(fixture);
  return entry == _fixtureTiles.end() ? TileIndex{} : entry->second;
}

TileIndex GroundTilePhysics::takeFixtureIndex(b2Fixture* fixture) {
  const auto entry = _fixtureTiles.extract(fixture);
  // The entry leaves the map before the fixture is removed, so no dead pointer stays behind as a
  // key. A second call for the same fixture finds nothing and returns an invalid tile.
  if (!entry) return {};
  removeShape(fixture);
  return entry.mapped();
}

TileView* GroundTilePhysics::getView(TileIndex tile) const {
  return _tileAnimation ? _tileAnimation->getView(tile) : nullptr;
}

void GroundTilePhysics::destroyGround(b2Fixture* fixture, HitType) {
  const TileIndex tile = takeFixtureIndex(fixture);
  if (!tile.isValid()) return;
  if (TileView* view = getView(tile)) {
    view->setZOrder(kShardsZOrder);
    view->destroy();
  }
  _soundComponent->playSound(kBreakSound);
  reportTaskProgress(TaskTargetType::BreakBrick);
}

void GroundTilePhysics::removeGround(b2Fixture* fixture) {
  // For a fixture that isn't live the tile is invalid, getView gives null and nothing happens.
  if (TileView* view = getView(takeFixtureIndex(fixture))) view->removeFromParent();
}

void GroundTilePhysics::postScore() const {
  const float score = _configComponent->getFloat("score", 0);
  if (score > 0) broadcast(events::kUpdateScore, ValueMap{{"score", score}});
}
