#pragma once

#include "game/core/Prelude.h"

/// The menus' backdrop, tiled across the window with one tile to spare on the left. Its children are the tiles.
class UILoadingBackground : public Node {
 public:
  static constexpr float kTileWidth = 552;

  UILoadingBackground();
};
