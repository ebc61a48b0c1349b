#pragma once

#include <string>

/// What an actor is doing. The hero and the enemies share the list.
enum class State {
  None = -1,
  Idle,
  Down,  ///< crouching
  Move,
  Back,  ///< walking away from the hero
  Jump,
  Rotate,  ///< the spin jump
  Fall,
  Climb,
  Stick,  ///< sliding down a wall
  Die,
  Dead,  ///< entering it removes the node
  Attack,
  Active,    ///< waking up
  Deactive,  ///< withdrawn
  Fly,
  Hurt,
};

/// How a state looks and sounds, and what follows it.
struct StateInfo {
  std::string animation{};
  std::string sound{};
  bool loop = false;         ///< the animation and the sound alike
  State next = State::None;  ///< entered when an animation that does not loop has ended
};
