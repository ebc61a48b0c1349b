#pragma once

/// Comes due once in every period.
class Countdown {
 public:
  explicit Countdown(float period = 0) : _period(period), _left(period) {}

  /// True when the time has run out, and then it starts again.
  bool tick(float dt) {
    _left -= dt;
    if (_left > 0) return false;
    _left = _period;
    return true;
  }

 private:
  float _period;  // seconds
  float _left;
};
