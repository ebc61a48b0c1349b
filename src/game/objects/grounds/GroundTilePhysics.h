#pragma once

#include <map>

#include "game/objects/PhysicsGround.h"
#include "game/objects/grounds/TileGrid.h"

class GroundTileAnimation;
class TileView;

/// A ground of equal tiles that can go one by one. Each live tile is a fixture of its own.
class GroundTilePhysics : public PhysicsGround {
 public:
  /// Breaks a live tile, whatever the hit.
  void destroyGround(b2Fixture* fixture, HitType hit) override;
  /// Takes a live tile away without sight or sound.
  void removeGround(b2Fixture* fixture);
  /// No tile for a fixture that is not, or no longer, a live one.
  TileIndex getFixtureIndex(b2Fixture* fixture) const;
  /// Null if the tile has no view.
  TileView* getView(TileIndex tile) const;

 protected:
  void lazyInit() override;
  /// Not while the world steps.
  b2Fixture* newTile(TileIndex tile);
  /// Ends a live tile and its fixture, and says which it was. Its view is left to the caller.
  TileIndex takeFixtureIndex(b2Fixture* fixture);
  /// Gives the player the ground's "score".
  void postScore() const;

  GroundTileAnimation* _tileAnimation = nullptr;

 private:
  TileGrid _grid;
  std::map<const b2Fixture*, TileIndex> _fixtureTiles;
};
