#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "skeleton/data/Animation.h"

namespace skeleton {

/// One animation playing on one track. It lives until the track is set again or cleared, so do not keep the pointer.
class TrackEntry {
 public:
  using EventListener = std::function<void(const std::string& event)>;
  using CompleteListener = std::function<void()>;

  TrackEntry(int track, const Animation& animation, bool loop) : _track(track), _animation(animation), _loop(loop) {}

  int getTrack() const { return _track; }
  const Animation& getAnimation() const { return _animation; }
  const std::string& getName() const { return _animation.name; }
  float getDuration() const { return _animation.duration; }
  bool isLooping() const { return _loop; }

  /// Seconds played in all, running on through loops and past the end. Setting it skips the events in between.
  float getTrackTime() const { return static_cast<float>(_time); }
  void setTrackTime(float seconds) {
    _time = std::max(0.0f, seconds);
    _scrubbed = true;
  }
  /// The track time wrapped round a loop, or held at the end of a one-shot.
  float getAnimationTime() const;

  /// Playback speed; at 0 the animation stands at its track time.
  float getTimeScale() const { return _timeScale; }
  void setTimeScale(float scale) { _timeScale = std::max(0.0f, scale); }

  void setEventListener(EventListener listener) { _onEvent = std::move(listener); }
  /// Called once for a one-shot and after every cycle of a loop, but never because the animation was replaced.
  void setCompleteListener(CompleteListener listener) { _onComplete = std::move(listener); }

 private:
  friend class Tracks;

  /// An event that was passed, or null for a completion.
  using Notice = const Animation::Event*;

  void advance(float dt, std::vector<Notice>& notices);
  void noteEvents(double cycleStart, double after, std::vector<Notice>& notices) const;
  void deliver(Notice notice) const;

  int _track;
  const Animation& _animation;
  bool _loop;
  double _time = 0;  // a loop may run for hours
  float _timeScale = 1;
  float _shownTime = -1;  // the animation time of the last pose that was shown
  bool _started = false;
  bool _scrubbed = false;  // the time was set since the skeleton last took in the tracks' pose
  bool _completed = false;
  EventListener _onEvent;
  CompleteListener _onComplete;
};

}  // namespace skeleton
