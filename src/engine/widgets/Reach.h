#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

// What a finger could press now, for hosts that tap on the player's behalf. Only widgets count as obstacles.
namespace engine {

class Widget;

/// A point of the window where a tap would reach the widget, its middle if possible.
std::optional<Vec2> findTapPoint(const Widget& widget);

/// The widgets that a tap would reach, top-most first.
std::vector<Widget*> getReachableWidgets();

}  // namespace engine
