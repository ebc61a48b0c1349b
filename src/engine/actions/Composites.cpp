/*
 * Builds larger actions that run others in turn, side by side or repeatedly. `time` goes down by
 * reference and comes back as what is left, so that the next member or round goes on within the
 * same tick. Starting a composite only clears its members' marks.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

/// A member of a larger action. It starts when it first gets time, so that it sees what the members before it did.
class Member {
 public:
  explicit Member(ActionPtr action) : _action(std::move(action)) {}

  void rewind() { _started = _finished = false; }

  bool advance(const ActionRun& run, float& time) {
    // A finished member returns true and leaves `time` alone, so a sequence passes over it on
    // later ticks.
    if (_finished || !run.canContinue()) return _finished;
    if (!std::exchange(_started, true)) _action->start(run.target);
    return _finished = _action->advance(run, time);
  }

 private:
  ActionPtr _action;
  bool _started = false;
  bool _finished = false;
};

class Group : public Action {
 public:
  explicit Group(std::vector<ActionPtr> actions) {
    for (ActionPtr& action : actions) _members.emplace_back(std::move(action));
  }

  void start(Node&) override { std::ranges::for_each(_members, &Member::rewind); }

 protected:
  std::vector<Member> _members;
};

class Sequence final : public Group {
 public:
  using Group::Group;

  bool advance(const ActionRun& run, float& time) override {
    // all_of stops at the first unfinished member, so later ones do not start yet. An empty
    // sequence finishes at once.
    return std::ranges::all_of(_members, [&](Member& member) { return member.advance(run, time); });
  }
};

class Together final : public Group {
 public:
  using Group::Group;

  bool advance(const ActionRun& run, float& time) override {
    const float available = time;
    bool finished = true;
    for (Member& member : _members) {
      // Each member gets the whole tick, and the least left over counts: from 0.5, members that
      // leave 0.2 and 0.3 make it 0.2.
      float left = available;
      finished &= member.advance(run, left);
      time = std::min(time, left);
    }
    return finished;
  }
};

class Repeat final : public Action {
 public:
  Repeat(ActionPtr action, std::optional<int> times) : _member(std::move(action)), _times(times) {}

  void start(Node&) override {
    _rounds = 0;
    _member.rewind();
  }

  bool advance(const ActionRun& run, float& time) override {
    // A count of zero or less finishes without starting the action. With 1.0 to spend, an action
    // of 0.4 runs twice and gets 0.2 into its third round.
    while (!_times || _rounds < *_times) {
      const float available = time;
      if (!_member.advance(run, time)) return false;
      _member.rewind();
      if (_times) {
        ++_rounds;
      } else if (time == available) {
        return false;  // an endless action that takes no time runs once a tick
      }
    }
    return true;
  }

 private:
  Member _member;
  std::optional<int> _times;
  int _rounds = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }

ActionPtr together(std::vector<ActionPtr> actions) { return std::make_unique<Together>(std::move(actions)); }

ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }

ActionPtr forever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), std::nullopt); }

}  // namespace engine::act
