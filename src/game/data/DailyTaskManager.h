#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "game/core/Singleton.h"
#include "game/data/Commons.h"
#include "game/data/RewardType.h"
#include "game/data/TaskTargetType.h"

/// One rung of a task's ladder.
struct TaskLevel {
  int target = 0;  ///< compared with the whole day's total
  int reward = 0;
  RewardType rewardType = RewardType::Gold;
};

/// A task as "configs/daily_tasks.json" defines it.
struct TaskInfo {
  std::string name;  ///< the key of its text; empty for an unknown task
  int id = -1;
  std::vector<TaskLevel> levels;
  std::string goScreen;
  int goStage = -1;  ///< 5 x zone + stage, both from 0

  /// Empty before the first rung and past the last.
  std::optional<TaskLevel> getLevel(int index) const {
    return index >= 0 && index < std::ssize(levels) ? std::optional(levels[index]) : std::nullopt;
  }
};

/// Today's five tasks. It counts what play reports on the bus, and keeps that in memory until saveData().
class DailyTaskManager : public Singleton<DailyTaskManager> {
 public:
  static constexpr const char* kCurrentLevel = "currentLevel";
  static constexpr const char* kCurrentValue = "currentValue";

  DailyTaskManager();
  ~DailyTaskManager();

  /// Loads today's tasks, or draws new ones while the day's login reward is unclaimed.
  void init();
  void resetDaily();
  static engine::ValueMap createNewDailyTaskData();
  void saveData();
  engine::ValueMap getLastSaveData() const;

  /// Progress by task id. Every entry has both kCurrentLevel and kCurrentValue.
  const engine::ValueMap& getDailyTasks() {
    followSave();
    return _dailyTasks;
  }
  TaskInfo getTaskInfoById(const std::string& id) const;
  /// How many rewards wait to be collected; with none, 0 while a task is in progress and -1 when all are finished.
  int getDailyTaskStatus();
  /// Pays the task's current level, reached or not, and moves on to the next, in one transaction: neither when the
  /// reward cannot be given whole.
  Commons::Outcome claimReward(const std::string& id);

  void onReciveBroadcastEvent(const std::string& name, const engine::Value& payload);

 private:
  void addProgress(const std::string& id, int amount);
  /// Tasks drawn because the saved ones could not be read give way to those once they can be, with what was done
  /// meanwhile: every use but counting tries.
  void followSave();
  /// Empty when the save cannot be read now.
  std::optional<engine::ValueMap> readSaveData() const;

  engine::Value _taskConfigs;
  engine::ValueMap _dailyTasks;
  bool _tasksRead = false;  ///< the tasks in memory are those of the save, or were drawn with its leave
};
