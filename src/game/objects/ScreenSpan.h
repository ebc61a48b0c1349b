#pragma once

#include "game/core/Prelude.h"

/// Whether any of the stretch from `left` to `right`, in the space of the node's parent, is within the window's width.
bool isSpanOnScreen(const Node& node, float left, float right);
