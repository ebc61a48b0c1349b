/*
 * Turns the time handed to an interval action into progress, and hands back what it did not use.
 */
#include "engine/actions/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

bool ActionRun::canContinue() const { return !stopped && target.isTicking(); }

void IntervalAction::start(Node& target) {
  _elapsed = 0;
  onStart(target);
}

bool IntervalAction::advance(const ActionRun& run, float& time) {
  _elapsed += time;
  const bool finished = hasElapsed(_elapsed, _duration);
  // With a duration of 0.5, 0.4 elapsed and 0.3 given, 0.2 is left over.
  time = std::clamp(_elapsed - _duration, 0.0f, time);
  update(run.target, finished ? 1 : _elapsed / _duration);
  return finished;
}

}  // namespace engine
