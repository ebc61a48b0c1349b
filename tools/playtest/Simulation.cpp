/*
 * Sets the game up from Options and steps it frame by frame. All stepping goes through runFrame,
 * which ticks the director, then updates the keys, then draws if asked, and gives the measured
 * times to the statistics. Waiting, tapping and running a number of frames are loops around it.
 */
#include "playtest/Simulation.h"

#include "engine/app/Offscreen.h"
#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/threads/Worker.h"
#include "sdk/device/Device.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kTappingFinger = 99;  // apart from those that scripts and keys use

template <typename Work>
double measureMilliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The temporary folder is made inside the initialiser of _host, which works because _freshData is
// declared before it. For the same reason it is destroyed after the host, so the folder outlasts
// the game.
Simulation::Simulation(const Options& options)
    : _options(options),
      _host(createApplication(), options.dataFolder.empty() ? _freshData.emplace().getPath() : options.dataFolder) {
  if (!options.assetsFolder.empty()) files::addRoot(options.assetsFolder);
  calendar::setDate(int(options.date.year()), unsigned(options.date.month()), unsigned(options.date.day()));
  random::seed(options.seed);
  Worker::setLockstep(!options.threads);
  sdk::device::setLanguageCode(options.language);
  // Comes last, so that the game starts with the assets, date, seed, worker mode and language set
  // above.
  _host.launch(options.size);
}

void Simulation::run(int frames) {
  for (int i = 0; i < frames; ++i) runFrame();
}

bool Simulation::runUntil(const std::function<bool()>& condition, int maxFrames) {
  // The condition is tested before the first frame and again after the last: with a limit of 2 it
  // is asked at most three times.
  for (int i = 0; !condition(); ++i) {
    if (i >= maxFrames) return false;
    runFrame();
  }
  return true;
}

void Simulation::tap(Vec2 location) {
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Director::get().getInput().postTouch(kTappingFinger, phase, location);
    runFrame();
  }
}

void Simulation::setFocused(bool focused) {
  if (!focused) {
    _keys.reset();
    Director::get().getInput().cancelAllTouches();
  }
  _host.setFocused(focused);
}

const std::string& Simulation::getScratchAssets() {
  if (!_scratchAssets) files::addRoot(_scratchAssets.emplace().getPath());
  return _scratchAssets->getPath();
}

void Simulation::runFrame() {
  // Or a limit in frames would pass before a real worker had had any time.
  if (_options.threads) _pacer.waitForTicks();
  ++_frame;
  _statistics.addUpdate(measureMilliseconds([] { Director::get().tick(); }));
  _keys.update();
  if (!_options.draws) return;
  FrameStats drawn;
  const double milliseconds = measureMilliseconds([&] { drawn = Offscreen::get().renderScene(); });
  _statistics.addDrawing(drawn, milliseconds);
}

}  // namespace playtest
