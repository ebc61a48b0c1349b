/*
 * Lays one skeleton on each tile and loops an animation on it that suits its place and the
 * direction of travel. The order of adding matters: updateSpeed() picks the animation by index in
 * getSpines(), so lazyInit() must add the two ends before the middle.
 */
#include "game/objects/grounds/ConveyorAnimation.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/grounds/TileGrid.h"

namespace {
constexpr float kSpeedReference = 110;  // px/s at which the animations were drawn

const char* suffixOf(std::size_t piece) {
  if (piece == 0) return "_1";
  return piece == 1 ? "_3" : "_2";
}
}  // namespace

void ConveyorAnimation::lazyInit() {
  const auto* config = sibling<ConfigComponent>();
  const TileGrid grid(*config);
  const int count = countTiles(config->getSizeTileMap().width, grid.tileSize.width);
  if (count == 0) return;
  // Four tiles are added as columns 0, 3, 1, 2 and play "_1", "_3", "_2", "_2". With a single tile
  // both ends share column 0.
  addPiece(grid.getCentre({0, 0}));
  addPiece(grid.getCentre({count - 1, 0}));
  for (int column = 1; column < count - 1; ++column) addPiece(grid.getCentre({column, 0}));
  updateSpeed(config->getFloat("MoveSpeed", 0));
}

void ConveyorAnimation::addPiece(Vec2 centre) {
  SpineNode* piece = addSpine("truckle");
  if (!piece) return;
  piece->setPosition(centre);
  piece->setVisible(true);
}

void ConveyorAnimation::updateSpeed(float speed) {
  const std::string prefix = speed > 0 ? "right" : "left";
  for (std::size_t index = 0; SpineNode * piece : getSpines()) {
    skeleton::TrackEntry* entry = piece->setAnimation(kBodyTrack, prefix + suffixOf(index++), true);
    // The direction is already in the name, so only the magnitude counts: -55 px/s plays "left" at
    // half speed. At 0 the pieces stand still in a "left" animation.
    if (entry) entry->setTimeScale(std::abs(speed) / kSpeedReference);
  }
}
