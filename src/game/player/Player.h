#pragma once

#include "game/core/Prelude.h"

class PlayerState;

/// Makes a node the hero by adding the six components, each only if its role is free. The node's origin is the middle
/// of the feet. Returns the state, through which others watch and hurt the hero.
PlayerState* buildPlayer(Node* node);
