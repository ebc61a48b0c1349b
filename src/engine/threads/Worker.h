#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// A background thread that runs tasks in the order given. Tasks never touch GL, nodes or the release pool.
class Worker {
 public:
  /// The worker of that name, made on first use. Workers are never freed.
  static Worker& named(std::string_view name);
  /// The one for loading the game's data.
  static Worker& io() { return named("io"); }

  /// In lockstep there are no threads: each task runs on the main thread in the next tick, so that its result lands on
  /// a repeatable frame. For tests and replays; set it before the first task.
  static void setLockstep(bool lockstep);
  static bool isLockstep();

  /// Waits for the tasks in progress, drops those not begun, and takes no more.
  static void stopAll();

  /// Runs `task` on the worker, then `completion` on the main thread. Both are also destroyed on the main thread, so
  /// they may hold nodes. What `task` throws is thrown again there. Any thread.
  virtual void enqueue(std::function<void()> task, std::function<void()> completion = {}) = 0;

 protected:
  ~Worker() = default;
};

}  // namespace engine
