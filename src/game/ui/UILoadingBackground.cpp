/*
 * Fills a window-sized, centred node with a row of tiles.
 */
#include "game/ui/UILoadingBackground.h"

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

UILoadingBackground::UILoadingBackground() {
  const Size window = engine::winSize();
  setContentSize(window);
  setAnchorPoint(anchor::kMiddle);
  setPosition(window.center());
  // A window 1280 wide gets four tiles, at -552, 0, 552 and 1104.
  for (float x = -kTileWidth; x < window.width; x += kTileWidth) {
    auto* tile = createChild<engine::Sprite>("home_background");
    tile->setAnchorPoint(anchor::kBottomLeft);
    tile->setPositionX(x);
  }
}
