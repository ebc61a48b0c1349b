/*
 * Sizes a node and hangs its row of sprites from the top edge, with the two ends placed first and
 * the centres between them.
 */
#include "game/objects/grounds/PlatformPieces.h"

#include "engine/nodes/Sprite.h"
#include "game/components/ConfigComponent.h"
#include "game/objects/grounds/TileGrid.h"

void addPlatformPieces(Node& node, const ConfigComponent& config, Size size) {
  node.setContentSize(size);
  node.setAnchorPoint(anchor::kMiddle);
  const float tileWidth = config.getFloat("tileWidth", 0);
  const int count = countTiles(size.width, tileWidth);
  if (count == 0) return;

  const std::string prefix = config.getString("ground");
  const auto addPiece = [&](const char* suffix, Vec2 corner, float x) {
    auto* piece = node.createChild<engine::Sprite>(prefix + suffix);
    piece->setAnchorPoint(corner);
    piece->setPosition({x, size.height});
  };
  // The right piece is anchored by its right corner, so it ends flush with the node even if the
  // width isn't a whole number of tiles. A count of 4 adds centres at 1 and 2 tile widths.
  addPiece("_left", anchor::kTopLeft, 0);
  addPiece("_right", anchor::kTopRight, size.width);
  for (int i = 1; i < count - 1; ++i) addPiece("_center", anchor::kTopLeft, tileWidth * static_cast<float>(i));
}
