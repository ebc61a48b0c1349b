#pragma once

#include <optional>
#include <set>
#include <string_view>

enum class GameKey { Back };

/// The key of a name such as "back".
std::optional<GameKey> findGameKey(std::string_view name);

/// The keys that play the game, whether a player or a script presses them.
class GameKeys {
 public:
  /// Pressing a key that is held, or releasing one that is not, does nothing.
  void setHeld(GameKey key, bool held);
  /// Lets go of every key without acting on it, for the loss of focus.
  void reset() { _held.clear(); }

 private:
  std::set<GameKey> _held;
};
