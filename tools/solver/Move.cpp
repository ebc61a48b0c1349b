/*
 * Turns what is known about a spot into one move, with chance drawn from the caller's generator.
 * chooseMove settles the pause, direction, run-up, leap and keys, then leaves the course in the
 * air to chooseSteering. A first try is mostly fixed, while later ones are rolls whose odds shift
 * with the number of tries made there.
 */
#include "solver/Move.h"

#include <algorithm>

#include "solver/Chart.h"

namespace solver {
namespace {

constexpr int kStride = 3;           // steps; about two tiles at a run
constexpr int kLongestPause = 50;    // steps; enough for a slow platform to come back
constexpr float kCloseQuarters = 8;  // tiles

class Dice {
 public:
  explicit Dice(std::mt19937& generator) : _generator(generator) {}

  int upTo(int most) { return static_cast<int>(_generator() % static_cast<unsigned>(most + 1)); }
  bool percent(int chance) { return upTo(99) < chance; }
  /// From -1 to 1.
  float either() { return static_cast<float>(upTo(200)) / 100 - 1; }

 private:
  std::mt19937& _generator;
};

// Far from the target, 5% of moves steer at it, 47.5% get another way of steering and 47.5% stay
// with Keep; close to it the shares are 50, 25 and 25.
void chooseSteering(Move& move, bool isClose, Dice& dice) {
  using enum Move::Steering;
  move.steerAfter = dice.upTo(8);
  if (dice.percent(isClose ? 50 : 5)) {
    move.steering = AtTarget;
    move.steerAfter = dice.upTo(3);
    move.aim = dice.percent(70) ? 0 : dice.either() * 2 * kTile;
  } else if (dice.percent(50)) {
    move.steering = dice.percent(50) ? AtSpot : dice.percent(60) ? Drop : Reverse;
    move.aim = dice.either() * 5 * kTile;
  }
}

}  // namespace

Move chooseMove(const Outlook& outlook, bool isFirstTry, int triesHere, std::mt19937& generator) {
  Dice dice(generator);
  const int ahead = outlook.heading.x > 0 ? 1 : outlook.heading.x < 0 ? -1 : dice.upTo(2) - 1;
  const bool isClose = outlook.distance < kCloseQuarters;
  const bool climbs = outlook.canClimb && outlook.heading.y > 0;
  Move move{.direction = ahead, .runUp = kStride, .runs = true, .acts = outlook.isArmed && isClose};
  if (isFirstTry && climbs) return {.runUp = kStride, .vertical = GameKey::Up};
  // With the target more than a tile up and nothing to climb, even a first try goes on to the
  // dice.
  if (isFirstTry && outlook.heading.y <= 1) return move;

  if (dice.percent(std::min(5 + 2 * triesHere, 45))) move.pause = 1 + dice.upTo(std::min(2 + triesHere, kLongestPause));
  if (dice.percent(std::min(10 + triesHere, 40))) move.direction = dice.upTo(2) - 1;
  move.runs = dice.percent(65);
  move.runUp = dice.percent(85) ? dice.upTo(kStride) : dice.upTo(3 * kStride);
  if (dice.percent(75)) move.leap = dice.percent(92) ? GameKey::Jump : GameKey::Spin;
  if (dice.percent(climbs ? 60 : outlook.heading.y > 0 ? 25 : std::min(4 + triesHere, 30))) move.vertical = GameKey::Up;
  if (dice.percent(std::min(triesHere / 2, 8))) move.vertical = GameKey::Down;
  move.acts = dice.percent(outlook.isArmed ? (isClose ? 85 : 20) : std::min(triesHere / 3, 6));
  // On firm ground, a move with no leap, run-up or pause would play no step at all.
  if (!move.leap) move.runUp = std::max(move.runUp, 1);
  chooseSteering(move, isClose, dice);
  return move;
}

}  // namespace solver
