#pragma once

#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "solver/Pilot.h"
#include "solver/Snapshots.h"

namespace solver {

/// Looks for a winning run by trying moves from the most promising moment found so far. A place from which many tries
/// have led nowhere loses its promise, so the search spreads out, and in the end goes back to earlier errands.
class Search {
 public:
  struct Result {
    bool won = false;
    std::vector<Keys> steps;  ///< of the win, or of the run that came nearest
    int tries = 0;
    std::string obstacle;  ///< what that run was trying to do
  };

  /// The pilot is on the game's heap, and the search is not.
  Search(Pilot& pilot, std::uint32_t seed);

  /// Gives up after `patience` tries without any progress.
  Result run(int patience);

 private:
  /// Moments that are much alike: progress, enemies left, the target's state, and the hero's column and row.
  using Place = std::tuple<int, int, int, int, int>;

  struct Moment {
    Snapshots::Id snapshot;
    Report report;
    Place place;
    std::vector<Keys> steps;  // from the start of the stage
    int tries = 0;
  };

  Report play(const Move& move);
  static Place placeOf(const Report& report);
  float getCost(const Moment& moment);
  Moment& choose(int triesSinceProgress);
  void keep(Moment moment);
  void dropWorst(std::vector<Moment>& moments, const Place* only = nullptr);
  void makeRoom();

  Pilot& _pilot;
  Snapshots _snapshots;
  std::mt19937 _generator;
  std::map<int, std::vector<Moment>> _byProgress;  // the first of each is where that progress was first made
  std::map<Place, int> _triesByPlace;
};

}  // namespace solver
