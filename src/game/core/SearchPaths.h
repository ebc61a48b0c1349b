#pragma once

#include "engine/base/Geometry.h"

namespace engine {
class View;
}  // namespace engine

/// Tells the engine the folders of assets/ in which the game's files are found by name, for a screen of that view.
void addAssetSearchPaths(const engine::View& view);

/// When the game comes to fill more pixels than the design has, or no longer does, takes the sheets drawn for that and
/// lays them over those that are loaded, in place. Only the drawing changes.
void followDrawnSize(const engine::View& view, engine::Size drawnPixels);
