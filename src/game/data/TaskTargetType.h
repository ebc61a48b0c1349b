#pragma once

/// What a daily task counts. The number is the task's id in "configs/daily_tasks.json" and in the save.
enum class TaskTargetType {
  KillMumpet = 0,
  KillCarapoTrodder,
  KillCarapoWingtrodder,
  KillTurtle,
  KillFlyTurtle,
  KillSpiny,
  CollectCoin = 200,
  CollectMushroom,
  CollectFlower,
  CollectStar,
  BreakBrick = 300,
  HitItemBox,
  Distance = 400,  ///< in tiles
  CompleteTask,
};

/// Posts "update_daily_task": the player has done this, `amount` times.
void reportTaskProgress(TaskTargetType type, int amount = 1);
