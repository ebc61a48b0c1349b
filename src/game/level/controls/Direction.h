#pragma once

#include <array>

#include "game/core/ControlEvent.h"
#include "game/core/Prelude.h"

/// The four arrows of the pad and of the stick.
enum class Direction { Left = 1, Right, Down, Up };

/// Where an arrow points, and what it tells the hero.
struct Heading {
  Direction direction;
  Vec2 unit;
  float rotation;  ///< degrees by which a picture that points up is turned
  EventId pressEvent;
  EventId releaseEvent;
};

inline constexpr std::array<Heading, 4> kHeadings{{
    {Direction::Left, {-1, 0}, -90, EventId::MoveLeft, EventId::MoveStop},
    {Direction::Right, {1, 0}, 90, EventId::MoveRight, EventId::MoveStop},
    {Direction::Down, {0, -1}, 180, EventId::MoveDown, EventId::MoveStopVertical},
    {Direction::Up, {0, 1}, 0, EventId::MoveUp, EventId::MoveStopVertical},
}};

constexpr const Heading& headingOf(Direction direction) { return kHeadings[static_cast<int>(direction) - 1]; }
constexpr bool isHorizontal(Direction direction) { return headingOf(direction).unit.y == 0; }

/// Whether an offset lies strictly inside the quarter of the circle that the arrow points at. Diagonals belong to none.
inline bool pointsTo(Vec2 offset, Direction direction) {
  const Vec2 unit = headingOf(direction).unit;
  if (offset == Vec2{}) return direction == Direction::Right;  // its angle counts as 0
  return offset.dot(unit) > std::abs(offset.cross(unit));
}
