#pragma once

#include <string>

#include "game/stages/TiledLayer.h"

/// All the visible tile layers of a map as one node. A stage builds its layers one by one instead, with parseLayer(),
/// so as to put its objects between them.
class TiledMap : public Node {
 public:
  /// Builds the layer whether or not it is marked visible.
  static TiledLayer* parseLayer(const TiledLayerInfo& layer, const TiledMapInfo& map, bool useSpriteFrames);

  /// False when the map cannot be read or has no tileset.
  bool init(const std::string& path, bool useSpriteFrames);
  void buildWithMapInfo(const TiledMapInfo* map, bool useSpriteFrames);

  TiledLayer* getLayer(std::string_view name) const { return getChild<TiledLayer>(name); }
  /// The map's sizes, properties and object groups.
  const TiledMapInfo* getMapInfo() const { return _mapInfo; }

 private:
  RefPtr<const TiledMapInfo> _mapInfo;
};
