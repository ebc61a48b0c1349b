#pragma once

#include "game/core/Prelude.h"

class ConfigComponent;

/// Gives a node that size round its position, and shows it as a row of the frames "ground" + "_left", "_center" and
/// "_right", each "tileWidth" wide, which hang from its top edge.
void addPlatformPieces(Node& node, const ConfigComponent& config, Size size);
