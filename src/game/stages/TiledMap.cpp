/*
 * Builds a node for each visible layer of a map and takes them as its children. init() reads the
 * map and hands it to buildWithMapInfo(), which can also be given a map already read.
 */
#include "game/stages/TiledMap.h"

#include <algorithm>

TiledLayer* TiledMap::parseLayer(const TiledLayerInfo& layer, const TiledMapInfo& map, bool useSpriteFrames) {
  auto* node = create<TiledLayer>(layer, map);
  node->setupTiles(layer, map, useSpriteFrames);
  return node;
}

bool TiledMap::init(const std::string& path, bool useSpriteFrames) {
  const auto map = TiledMapInfo::create(path);
  if (!map || map->tilesets.empty()) return false;
  buildWithMapInfo(map, useSpriteFrames);
  return true;
}

void TiledMap::buildWithMapInfo(const TiledMapInfo* map, bool useSpriteFrames) {
  // Held for as long as this node, since init() lets go of its own reference on return.
  _mapInfo = map;
  for (const TiledLayerInfo& layer : map->layers) {
    if (!layer.visible) continue;
    TiledLayer* node = parseLayer(layer, *map, useSpriteFrames);
    addChild(node, layer.layerIndex, layer.name);
    const Size size = node->getContentSize();
    // Grows to the largest width and height among the layers, each on its own. Layer offsets are
    // not counted.
    setContentSize({std::max(getContentSize().width, size.width), std::max(getContentSize().height, size.height)});
  }
}
