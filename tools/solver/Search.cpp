/*
 * Searches by going back to a saved moment, playing one random move from it and saving where that
 * led. Each round of run makes room, chooses the cheapest moment, restores its snapshot and plays;
 * a run that is still going becomes a new moment, filed under its progress. The counts of tries
 * and the steps so far are kept outside the game's heap, so restoring a snapshot does not turn
 * them back.
 */
#include "solver/Search.h"

#include <algorithm>

#include "solver/GameHeap.h"

namespace solver {
namespace {

// What counts against a moment, in tiles still to go.
constexpr float kCostPerStep = 0.12f;
constexpr float kCostPerEnemy = 6;
// Each try adds 0.7 to its own moment and 0.3 to others of the same place, so after ten it seems 7
// tiles further off and they seem 3.
constexpr float kCostPerTryFromPlace = 0.3f;
constexpr float kCostPerTryFromMoment = 0.4f;

constexpr std::size_t kMaxMoments = 200;
constexpr int kMomentsPerPlace = 3;
constexpr int kTriesBeforeDoubt = 400;  // without progress, before earlier errands are tried again

}  // namespace

Search::Search(Pilot& pilot, std::uint32_t seed) : _pilot(pilot), _generator(seed) {
  // An empty move presses nothing and only lets a hero who starts in the air come down.
  const Report start = play({});
  keep({_snapshots.take(), start, placeOf(start), {start.steps.begin(), start.steps.begin() + start.stepCount}});
}

Report Search::play(const Move& move) {
  // What the game allocates during play has to be on its own heap, or snapshots would miss it.
  const gameHeap::Use forTheGame(true);
  return _pilot.play(move);
}

Search::Place Search::placeOf(const Report& report) {
  const Vec2 tile = report.position / kTile;
  // Feet at 103 and 105 px both round to row 2, where cutting off would part them into rows 1 and
  // 2.
  return {report.progress, report.enemiesLeft, report.targetState, static_cast<int>(tile.x), std::lround(tile.y)};
}

float Search::getCost(const Moment& moment) {
  return moment.report.outlook.distance + kCostPerStep * static_cast<float>(moment.steps.size()) +
         kCostPerEnemy * static_cast<float>(moment.report.enemiesLeft) +
         kCostPerTryFromPlace * static_cast<float>(_triesByPlace[moment.place]) +
         kCostPerTryFromMoment * static_cast<float>(moment.tries);
}

Search::Moment& Search::choose(int triesSinceProgress) {
  auto level = _byProgress.rbegin();
  // The latest stretch is kept half the time, the one before it a quarter, and so on back to the
  // oldest.
  if (triesSinceProgress > kTriesBeforeDoubt) {
    while (std::next(level) != _byProgress.rend() && _generator() % 2 == 0) ++level;
  }
  return *std::ranges::min_element(level->second, {}, [this](const Moment& moment) { return getCost(moment); });
}

Search::Result Search::run(int patience) {
  Result result;
  std::pair<int, float> record{0, 0};  // progress, and nearness to the target
  for (int triesSinceProgress = 0; triesSinceProgress < patience; ++triesSinceProgress) {
    // This may erase moments, so it has to come before choose hands out a reference to one.
    makeRoom();
    ++result.tries;
    Moment& from = choose(triesSinceProgress);
    const Move move = chooseMove(from.report.outlook, from.tries++ == 0, _triesByPlace[from.place]++, _generator);
    _snapshots.restore(from.snapshot);
    const Report report = play(move);
    if (report.outcome == Report::Outcome::Failed) continue;

    std::vector<Keys> steps = from.steps;
    steps.insert(steps.end(), report.steps.begin(), report.steps.begin() + report.stepCount);
    if (report.outcome == Report::Outcome::Won) return {true, std::move(steps), result.tries};
    // Progress counts before nearness: 3000 at 15 tiles beats 2000 at 1, and 3000 at 12 beats
    // both.
    if (const std::pair reached{report.progress, -report.outlook.distance}; reached > record) {
      record = reached;
      triesSinceProgress = 0;
      result.steps = steps;
      result.obstacle = format("%s; the hero came as near as %.1f,%.1f", report.errand.data(),
                               report.position.x / kTile, report.position.y / kTile);
    }
    keep({_snapshots.take(), report, placeOf(report), std::move(steps)});
  }
  return result;
}

void Search::keep(Moment moment) {
  std::vector<Moment>& moments = _byProgress[moment.report.progress];
  if (std::ranges::count(moments, moment.place, &Moment::place) >= kMomentsPerPlace) dropWorst(moments, &moment.place);
  moments.push_back(std::move(moment));
}

void Search::dropWorst(std::vector<Moment>& moments, const Place* only) {
  // The first moment is passed over, so a stretch always keeps one; there must be a second to
  // drop. Pairs compare the flag first, so with `only` a moment of that place outranks all others
  // whatever they cost.
  const auto worst = std::ranges::max_element(moments.begin() + 1, moments.end(), {}, [&](const Moment& moment) {
    return std::pair(!only || moment.place == *only, getCost(moment));
  });
  _snapshots.drop(worst->snapshot);
  moments.erase(worst);
}

/// The further back a stretch of progress lies, the fewer moments it keeps.
void Search::makeRoom() {
  if (_snapshots.getCount() < kMaxMoments) return;
  std::vector<Moment>* fullest = nullptr;
  std::size_t mostSurplus = 0;
  // Age is 1 for the latest stretch and highest for the oldest. Of three, an oldest with 11
  // moments weighs 10 * 9 = 90 and a latest with 80 weighs 79, so the oldest loses one.
  for (std::size_t age = _byProgress.size(); auto& [progress, moments] : _byProgress) {
    const std::size_t surplus = (moments.size() - 1) * age * age;
    --age;
    if (surplus > mostSurplus) std::tie(fullest, mostSurplus) = std::pair(&moments, surplus);
  }
  if (fullest) return dropWorst(*fullest);
  // Here every stretch is down to one moment, so the oldest goes entirely.
  _snapshots.drop(_byProgress.begin()->second.front().snapshot);
  _byProgress.erase(_byProgress.begin());
}

}  // namespace solver
