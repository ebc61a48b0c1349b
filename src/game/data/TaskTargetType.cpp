/*
 * Broadcasts progress on a daily task, with the type sent as its number.
 */
#include "game/data/TaskTargetType.h"

#include "game/core/BroadcastEvent.h"

void reportTaskProgress(TaskTargetType type, int amount) {
  broadcast(events::kUpdateDailyTask, ValueMap{{"type", static_cast<int>(type)}, {"value", amount}});
}
