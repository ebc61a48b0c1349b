#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "desktop/GameKeys.h"

namespace solver {

/// The keys change only this often, which keeps what the solver proves within a person's reach.
inline constexpr int kFramesPerStep = 6;

/// The keys held during one step, a bit for each GameKey.
using Keys = std::uint8_t;

inline constexpr std::array kPlayingKeys{GameKey::Left, GameKey::Right, GameKey::Down, GameKey::Up,
                                         GameKey::Run,  GameKey::Jump,  GameKey::Spin, GameKey::Action};

constexpr Keys keyBit(GameKey key) { return static_cast<Keys>(1 << static_cast<int>(key)); }

/// Calls `change(key, held)` for each key that differs, releases first. Playing and writing share it, and so agree.
template <typename Change>
void forEachChange(Keys before, Keys after, Change change) {
  for (const bool held : {false, true}) {
    for (const GameKey key : kPlayingKeys) {
      if ((before ^ after) & (held ? after : before) & keyBit(key)) change(key, held);
    }
  }
}

/// The steps as lines of a playtest script, ending with every key released.
std::string toScript(std::span<const Keys> steps);

}  // namespace solver
