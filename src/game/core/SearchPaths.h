#pragma once

namespace engine {
class View;
}  // namespace engine

/// Tells the engine the folders of assets/ in which the game's files are found by name, for a screen of that view.
void addAssetSearchPaths(const engine::View& view);
