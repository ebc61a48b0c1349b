#pragma once

#include <set>

#include "game/objects/grounds/GroundTilePhysics.h"

/// Tiles that tremble under the hero, drop after "liveTime" and come back "respawnTime" later.
class DropGround : public GroundTilePhysics {
 public:
  static constexpr const char* kTrembleSound = "sfx/sfx_ground_drop.mp3";

  DropGround();

  void destroyGround(b2Fixture*, HitType) override {}

 protected:
  void lazyInit() override;
  void onBeginContact(b2Fixture* other, b2Contact* contact) override;

 private:
  /// The tile starts to tremble, unless it has already.
  void dropGround(b2Fixture* fixture);
  /// The tile drops.
  void dropGround2(b2Fixture* fixture);
  void respawnTile(TileIndex tile);

  float _liveTime = 0;
  float _respawnTime = 0;
  std::set<TileIndex> _trembling;
};
