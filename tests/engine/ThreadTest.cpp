/*
 * Runs tasks on the worker's real thread and checks what comes back to the main thread:
 * completions, exceptions and shared state. Completions are delivered inside run(), so a test has
 * to keep ticking until its own has come.
 */
#include <atomic>
#include <future>
#include <thread>

#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/threads/Worker.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Threads : public EngineTest {
 protected:
  Threads() { Worker::setLockstep(false); }

  // The flag can be a plain bool because completions set it on this same thread, from within
  // run().
  static void runUntilTrue(const bool& flag) {
    while (!flag) run();
  }
};

TEST_F(Threads, TasksRunInOrderOffTheMainThreadAndCompleteOnIt) {
  const auto mainId = std::this_thread::get_id();
  std::vector<int> ran;
  bool done = false;
  for (int i = 0; i < 3; ++i) {
    // A -1 would show a task that ran on the main thread. The worker writes the vector without a
    // lock, which works because the test reads it after the last completion.
    Worker::io().enqueue([&, i] { ran.push_back(std::this_thread::get_id() == mainId ? -1 : i); },
                         [&, i] { done = i == 2 && std::this_thread::get_id() == mainId; });
  }
  runUntilTrue(done);
  EXPECT_EQ(ran, (std::vector{0, 1, 2}));
}

TEST_F(Threads, WhatATaskThrowsReachesTheHost) {
  bool completed = false;
  Worker::io().enqueue([] { throw std::runtime_error("broken"); }, [&] { completed = true; });
  EXPECT_THROW(runUntilTrue(completed), std::runtime_error);
}

TEST_F(Threads, FilesAndSettingsAreSharedSafely) {
  writeAsset("deep/file.txt", "text");
  files::addSearchPath("deep");
  const auto use = [](const std::string& key) {
    for (int i = 1; i <= 20; ++i) {
      files::addSearchPath(key);
      EXPECT_EQ(files::read("file.txt"), "text");
      settings::setInt(key, settings::getInt(key, 0) + 1);
    }
  };
  bool done = false;
  Worker::io().enqueue([&] { use("worker"); }, [&] { done = true; });
  use("main");
  runUntilTrue(done);
  EXPECT_EQ(settings::getInt("worker", 0) + settings::getInt("main", 0), 40);
}

TEST_F(Threads, ShuttingDownWaitsForTheTaskInProgressAndCompletesNothing) {
  std::promise<void> started;
  std::atomic<bool> finished = false;
  Worker::io().enqueue(
      [&] {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
      },
      [] { ADD_FAILURE() << "completed after the end"; });
  // Without this wait the shutdown could come before the task has begun, and the test would say
  // nothing of one in progress.
  started.get_future().wait();
  director().shutDown();
  EXPECT_TRUE(finished);
  run();
}

}  // namespace
