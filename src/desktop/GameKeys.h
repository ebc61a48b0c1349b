#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

enum class GameKey { Left, Right, Down, Up, Jump, Run, Spin, Action, Back };

/// The key of a name such as "jump".
std::optional<GameKey> findGameKey(std::string_view name);
const char* nameOf(GameKey key);

/// The keys that play the game, whether a player or a script presses them. Each but Back is a finger on the matching
/// on-screen control, so popups and lessons treat keys as they treat touches.
class GameKeys {
 public:
  /// Pressing a key that is held, or releasing one that is not, does nothing.
  void setHeld(GameKey key, bool held);
  /// After every tick: keys that are still held press again where the game has forgotten them.
  void update();
  /// Lifts every finger without a click, for the loss of focus.
  void reset();

 private:
  /// What decides whether a finger that stays down still counts.
  struct Situation {
    engine::RefPtr<engine::Node> hero;
    engine::RefPtr<engine::Node> top;
    bool controlsLive = false;
    bool upEnabled = false;
  };

  static Situation observe();
  bool isHeld(GameKey key) const;
  void press(GameKey key);
  void release(GameKey key);

  std::vector<GameKey> _held;  // oldest first
  Situation _situation;
};
