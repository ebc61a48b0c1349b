#pragma once

#include <cstdint>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"

namespace engine {

/// Owns the scene and moves the game on, one fixed tick at a time. Main thread only.
class Director {
 public:
  static Director& get();

  View& getView() { return _view; }
  InputDispatcher& getInput() { return _input; }
  Scheduler& getScheduler() { return _scheduler; }

  /// Removes the scene before it, if any.
  void runScene(Scene* scene);
  Scene* getScene() const { return _scene; }

  /// Advances by kTickSeconds: input, the main-thread queue (with sounds that have finished), actions, updates, timers,
  /// and last the release of dead objects. Does nothing while the animation is stopped.
  void tick();
  /// Ticks begun so far.
  std::uint64_t getTickCount() const { return _tickCount; }

  /// For the time in the background. Stopping lifts every finger.
  void stopAnimation();
  void startAnimation() { _animating = true; }
  bool isAnimating() const { return _animating; }

  /// Asks the host to end the program.
  void end() { _ended = true; }
  bool hasEnded() const { return _ended; }

  /// The host's last call: waits for the workers, frees the scene and closes the sound device.
  void shutDown();

 private:
  View _view;
  InputDispatcher _input;
  Scheduler _scheduler;
  RefPtr<Scene> _scene;
  std::uint64_t _tickCount = 0;
  bool _animating = true;
  bool _ended = false;
};

/// The size of the window in design units.
Size winSize();

}  // namespace engine
