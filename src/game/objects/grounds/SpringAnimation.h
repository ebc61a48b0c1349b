#pragma once

#include "game/objects/ObjectAnimation.h"

/// Plays a spring's press, which sets the pace of its body and the moment of the launch.
class SpringAnimation : public ObjectAnimation {
 public:
  static constexpr const char* kSound = "sfx/sfx_spring.mp3";

  enum class Phase { Idle, Pressed, Springing, Released };

  /// Starts a press, unless one is under way.
  void active();
  Phase getState() const { return _phase; }

 private:
  void onEvent(const std::string& event);
  void finishedRelease();
  void rest();

  Phase _phase = Phase::Idle;
};
