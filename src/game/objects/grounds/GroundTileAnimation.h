#pragma once

#include <string>

#include "game/components/BaseComponent.h"
#include "game/objects/grounds/TileGrid.h"

class TileView;

/// Shows a ground as a grid of views, each of its "image" or "spine".
class GroundTileAnimation : public BaseComponent {
 public:
  static constexpr std::string_view kName = "GroundTileAnimation";

  /// The tile's view at rest; a new one if it has none.
  TileView* newTileView(TileIndex tile);
  /// Null if the tile has no view.
  TileView* getView(TileIndex tile) const;

 protected:
  void lazyInit() override;

 private:
  TileView* addView(TileIndex tile);

  TileGrid _grid;
  std::string _image;
  std::string _spine;
};
