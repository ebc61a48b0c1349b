#pragma once

#include <random>

#include "engine/base/Geometry.h"

namespace playtest {

class Simulation;

/// Plays at random: taps, mostly on live buttons, drags, keys and trips to the background. It never agrees to quit.
class Monkey {
 public:
  /// What it does follows from the run's seed and the frame at which it starts.
  explicit Monkey(Simulation& simulation);

  /// Leaves the game in the foreground with nothing held.
  void play(int frames);

 private:
  void act();
  void tapButton();
  void moveFinger();
  void toggleKey();
  bool declineToQuit();
  void letGo();
  int below(std::size_t limit) { return static_cast<int>(_dice() % limit); }
  engine::Vec2 anywhere();

  Simulation& _simulation;
  std::mt19937 _dice;  // its own, so that the game draws what it would have drawn
};

}  // namespace playtest
