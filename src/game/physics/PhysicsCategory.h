#pragma once

#include <cstdint>

/// The collision bits. Two fixtures meet when each one's category is in the other's mask.
namespace PhysicsCategory {
inline constexpr std::uint16_t Player = 0x0001;
inline constexpr std::uint16_t Enemy = 0x0002;      ///< with their projectiles
inline constexpr std::uint16_t Ground = 0x0004;     ///< with item boxes, springs and cannons
inline constexpr std::uint16_t Climbable = 0x0008;  ///< ladders and vines
inline constexpr std::uint16_t Object = 0x0010;     ///< pickups, hazards and triggers
inline constexpr std::uint16_t PlayerBullet = 0x0020;
inline constexpr std::uint16_t Any = 0xFFFF;
}  // namespace PhysicsCategory
