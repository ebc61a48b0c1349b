/*
 * Keeps a node's actions and timers in two lists and advances each list when it is told to.
 * Cancelling only empties a slot, and the slots are swept at the start of the next run, so indices
 * hold while callbacks change the lists. An action added during a run waits for the next run, and
 * a timer waits for a later tick.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace engine {

void Agenda::addAction(Node& target, ActionPtr action, std::string_view key) {
  action->start(target);
  _actions.push_back(std::make_shared<RunningAction>(RunningAction{{target}, std::move(action), std::string(key)}));
}

void Agenda::stopAction(std::string_view key) {
  for (auto& entry : _actions) {
    // The flag tells an action that is being advanced right now, since runActions() holds its own
    // pointer to it.
    if (entry && entry->key == key) std::exchange(entry, nullptr)->run.stopped = true;
  }
}

void Agenda::stopAllActions() {
  for (auto& entry : _actions) {
    if (entry) std::exchange(entry, nullptr)->run.stopped = true;
  }
}

bool Agenda::hasAction(std::string_view key) const {
  return std::ranges::any_of(_actions,
                             [key](const auto& entry) { return entry && (key.empty() || entry->key == key); });
}

void Agenda::runActions(float dt) {
  std::erase(_actions, nullptr);
  // The count is fixed first, so actions added by callbacks are not advanced in this run. The list
  // may move as they are added, hence the access by index.
  for (std::size_t i = 0, count = _actions.size(); i < count; ++i) {
    const auto entry = _actions[i];
    float time = dt;
    if (entry && entry->run.canContinue() && entry->action->advance(entry->run, time)) _actions[i] = nullptr;
  }
}

void Agenda::addTimer(std::string_view key, float interval, bool repeats, std::function<void()> callback) {
  if (hasTimer(key)) return;
  const std::uint64_t tick = Director::get().getTickCount();
  _timers.push_back(std::make_shared<Timer>(Timer{std::string(key), std::move(callback), interval, repeats, tick}));
}

void Agenda::removeTimer(std::string_view key) {
  for (auto& timer : _timers) {
    if (timer && timer->key == key) timer = nullptr;
  }
}

// Emptied rather than cleared, since a callback of runTimers() may be the caller.
void Agenda::removeAllTimers() { std::ranges::fill(_timers, nullptr); }

bool Agenda::hasTimer(std::string_view key) const {
  return std::ranges::any_of(_timers, [key](const auto& timer) { return timer && timer->key == key; });
}

void Agenda::runTimers(const Node& target, float dt) {
  std::erase(_timers, nullptr);
  // The size is read afresh because callbacks may add timers; the tick check below passes over
  // those. The walk ends once a callback pauses or removes the node.
  for (std::size_t i = 0; i < _timers.size() && target.isTicking(); ++i) {
    const auto timer = _timers[i];
    if (!timer || timer->tickAdded == Director::get().getTickCount()) continue;
    timer->elapsed += dt;
    if (!hasElapsed(timer->elapsed, timer->interval)) continue;
    // Keeps the remainder, so that a repeating timer does not drift: 0.52 of an interval of 0.5
    // leaves 0.02. After a long step at most one interval is kept: 3.5 of 1 leaves 1, not 2.5.
    timer->elapsed = std::min(timer->elapsed - timer->interval, timer->interval);
    if (!timer->repeats) _timers[i] = nullptr;  // first, so that the callback can use its key again
    timer->callback();
  }
}

}  // namespace engine
