#pragma once

#include <optional>

#include "desktop/GameKeys.h"
#include "engine/base/Geometry.h"

class GameLayer;

/// Where a key's finger comes down: on a lesson's visible copy of the control, or else on the stage's own. Nothing
/// outside a stage, or under a popup whose buttons the key must not hit.
std::optional<engine::Vec2> findKeyTarget(GameKey key);

/// Whether the stage is steered with the stick, which takes only one finger.
bool isStickInUse();

/// Whether pressing up would take hold of a ladder now.
bool isUpEnabled(const GameLayer& stage);

constexpr bool isDirection(GameKey key) { return key <= GameKey::Up; }
