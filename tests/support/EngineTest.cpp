/*
 * Brings the engine up for one test, takes it down afterwards, and lets the test pass time and
 * send touches. The paths, date, seed and lockstep are set before the scene runs, so they hold
 * from its first tick. Time passes only through run, which the other helpers call as well.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Calendar.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/scene/Time.h"
#include "engine/threads/Worker.h"
#include "support/Paths.h"

using namespace engine;

EngineTest::EngineTest() : _folder(std::filesystem::temp_directory_path() / "fendrel-test-XXXXXX") {
  // Writes the chosen name over the X's in place, so the paths below must be built after this
  // call.
  if (!mkdtemp(_folder.data())) throw std::runtime_error("cannot make " + _folder);
  files::setWritablePath(_folder + "/data");
  files::addRoot(projectPath("assets"));
  files::addRoot(_folder + "/assets");
  calendar::setDate(2025, 3, 10);
  random::seed(1);
  Worker::setLockstep(true);
  director().runScene(create<Scene>());
}

EngineTest::~EngineTest() {
  director().shutDown();
  std::error_code ignored;
  // The overload with an error code does not throw on a failed removal; an exception leaving a
  // destructor would end the process.
  std::filesystem::remove_all(_folder, ignored);
}

void EngineTest::run(int ticks) {
  for (int i = 0; i < ticks; ++i) director().tick();
}

void EngineTest::runSeconds(float seconds) { run(static_cast<int>(std::lround(seconds * kTicksPerSecond))); }

bool EngineTest::runUntil(const std::function<bool()>& condition, int maxTicks) {
  for (int i = 0; i < maxTicks; ++i) {
    if (condition()) return true;
    run();
  }
  // The condition is tested before each tick, so this last look covers the final one. With a limit
  // of 0 it is the only test.
  return condition();
}

void EngineTest::touch(TouchPhase phase, Vec2 location, int id) {
  director().getInput().postTouch(id, phase, location);
  run();
}

void EngineTest::tap(Vec2 location) {
  touch(TouchPhase::Began, location);
  touch(TouchPhase::Ended, location);
}

std::string EngineTest::writeAsset(const std::string& name, std::string_view bytes) const {
  const std::filesystem::path path = _folder + "/assets/" + name;
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the path is returned.
  EXPECT_TRUE(std::ofstream(path, std::ios::binary) << bytes);
  return path;
}
