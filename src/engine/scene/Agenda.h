#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

/// A node's pending actions and timers. Their callbacks may add to it and cancel from it while it runs.
class Agenda {
 public:
  void addAction(Node& target, ActionPtr action, std::string_view key);
  void stopAction(std::string_view key);
  void stopAllActions();
  /// With an empty key: whether there is any.
  bool hasAction(std::string_view key) const;
  void runActions(float dt);

  void addTimer(std::string_view key, float interval, bool repeats, std::function<void()> callback);
  void removeTimer(std::string_view key);
  void removeAllTimers();
  bool hasTimer(std::string_view key) const;
  void runTimers(const Node& target, float dt);

 private:
  struct RunningAction {
    ActionRun run;
    ActionPtr action;
    std::string key;
  };

  struct Timer {
    std::string key;
    std::function<void()> callback;
    float interval;
    bool repeats;
    std::uint64_t tickAdded;
    float elapsed = 0;
  };

  // A cancelled entry leaves an empty slot until the next run, and is shared so that it outlives its own callback.
  std::vector<std::shared_ptr<RunningAction>> _actions;
  std::vector<std::shared_ptr<Timer>> _timers;
};

}  // namespace engine
