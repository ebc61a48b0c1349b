/*
 * Swaps scenes, drives each tick in a fixed order and takes the engine down at the end.
 */
#include "engine/scene/Director.h"

#include "engine/audio/Audio.h"
#include "engine/base/Immortal.h"
#include "engine/scene/Time.h"
#include "engine/threads/MainThread.h"
#include "engine/threads/Worker.h"

namespace engine {

Director& Director::get() { return immortal<Director>(); }

void Director::runScene(Scene* scene) {
  if (_scene) {
    releaseLater(_scene);
    _scene->setRoot(false);
  }
  _scene = scene;
  _input.setRoot(scene);
  if (!scene) return;
  // Sized before it starts running, so that onEnter() handlers find the final size.
  scene->setContentSize(winSize());
  scene->setRoot(true);
}

void Director::tick() {
  if (!_animating) return;
  // Counted first, so a timer set by an input handler in this tick already carries the new number
  // and waits for the next.
  ++_tickCount;
  _input.dispatchPosted();
  mainThread::drain();
  audio::update(kTickSeconds);
  _scheduler.run(kTickSeconds);
  drainReleasePool();
}

void Director::stopAnimation() {
  _animating = false;
  _input.cancelAllTouches();
}

// The workers stop first, so that they post nothing after the queue is discarded. Draining the
// pool then lets go of the scene that runScene() released.
void Director::shutDown() {
  Worker::stopAll();
  runScene(nullptr);
  mainThread::discard();
  drainReleasePool();
  audio::shutDown();
}

Size winSize() { return Director::get().getView().getWinSize(); }

}  // namespace engine
