#include "skeleton/TrackEntry.h"

#include <cmath>

namespace skeleton {
namespace {
constexpr int kMaxCyclesPerStep = 64;  // a loop of next to no length must not stall the game
constexpr double kInstant = 1e-9;      // seconds
}  // namespace

float TrackEntry::getAnimationTime() const {
  const double duration = getDuration();
  return static_cast<float>(_loop && duration > 0 ? std::fmod(_time, duration) : std::min(_time, duration));
}

void TrackEntry::advance(float dt, std::vector<Notice>& notices) {
  // The first step also takes in the events at its very start.
  const double after = _started ? _time : _time - kInstant;
  const double before = _time;
  const double duration = getDuration();
  _started = true;
  _time += static_cast<double>(dt) * _timeScale;

  if (!_loop || duration <= 0) {
    noteEvents(0, after, notices);
    if (_time < duration || (_completed && !_loop)) return;
    _completed = true;
    if (_onComplete) notices.push_back(nullptr);
    return;
  }
  const double firstCycle = std::floor(before / duration);
  for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
    noteEvents((firstCycle + cycle) * duration, after, notices);
    if (_time < (firstCycle + cycle + 1) * duration) break;
    if (_onComplete) notices.push_back(nullptr);
  }
}

void TrackEntry::noteEvents(double cycleStart, double after, std::vector<Notice>& notices) const {
  if (!_onEvent) return;
  for (const Animation::Event& event : _animation.events) {
    const double time = cycleStart + event.time;
    if (time > after && time <= _time) notices.push_back(&event);
  }
}

void TrackEntry::deliver(Notice notice) const {
  // Copies, since a listener may replace itself.
  if (notice) {
    if (const EventListener listener = _onEvent) listener(notice->name);
  } else if (const CompleteListener listener = _onComplete) {
    listener();
  }
}

}  // namespace skeleton
