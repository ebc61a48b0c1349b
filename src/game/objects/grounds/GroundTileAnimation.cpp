/*
 * Gives each grid tile a view that is a child of the owner, and keeps no table of them. A view is
 * found again by its position, so the lookup depends on views staying at their tiles' centres.
 */
#include "game/objects/grounds/GroundTileAnimation.h"

#include "game/components/ConfigComponent.h"
#include "game/objects/TileView.h"

namespace {
constexpr float kSamePlace = 5;  // px on each axis
}

void GroundTileAnimation::lazyInit() {
  const auto* config = sibling<ConfigComponent>();
  _grid = TileGrid(*config);
  _image = config->getString("image");
  _spine = config->getString("spine");
  getOwner()->setContentSize(_grid.size);
  getOwner()->setAnchorPoint(anchor::kMiddle);
  for (const TileIndex tile : _grid.getTiles()) addView(tile)->idle();
}

TileView* GroundTileAnimation::newTileView(TileIndex tile) {
  TileView* view = getView(tile);
  if (!view) view = addView(tile);
  view->idle();
  return view;
}

TileView* GroundTileAnimation::addView(TileIndex tile) {
  auto* view = getOwner()->createChild<TileView>(_grid.tileSize);
  view->initImage(_image);
  view->initSpine(_spine);
  view->setPosition(_grid.getCentre(tile));
  return view;
}

// An offset of (4, 4) px still matches, while (5, 0) does not. A view moved that far counts as
// missing, and newTileView would then add another. The cast passes over other kinds of children at
// the same spot.
TileView* GroundTileAnimation::getView(TileIndex tile) const {
  if (!tile.isValid()) return nullptr;
  const Vec2 centre = _grid.getCentre(tile);
  for (Node* child : getOwner()->getChildren()) {
    const Vec2 offset = child->getPosition() - centre;
    if (std::abs(offset.x) >= kSamePlace || std::abs(offset.y) >= kSamePlace) continue;
    if (auto* view = dynamic_cast<TileView*>(child)) return view;
  }
  return nullptr;
}
