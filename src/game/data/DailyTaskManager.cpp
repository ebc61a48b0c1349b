/*
 * Draws, counts, stores and pays the tasks of the day. init() takes the saved tasks or draws new
 * ones; events then raise the values in memory, and claimReward() moves a task to its next level
 * and pays for the one it leaves. When the save cannot be read at the start, tasks are drawn
 * provisionally, and followSave() later merges their progress into the stored ones. It therefore
 * runs first wherever the tasks are saved, shown or claimed.
 */
#include "game/data/DailyTaskManager.h"

#include <optional>
#include <span>

#include "engine/base/Random.h"
#include "game/core/BroadcastEvent.h"
#include "game/core/JSONParser.h"
#include "game/data/Amounts.h"
#include "game/data/Commons.h"
#include "game/data/SaveManager.h"

namespace {

using enum TaskTargetType;

constexpr TaskTargetType kEnemyTasks[] = {KillMumpet, KillCarapoTrodder, KillCarapoWingtrodder,
                                          KillTurtle, KillFlyTurtle,     KillSpiny};
constexpr TaskTargetType kPickupTasks[] = {CollectCoin, CollectMushroom, CollectFlower, CollectStar};
constexpr TaskTargetType kBlockTasks[] = {BreakBrick, HitItemBox};

/// One task's entry among today's. What a saved entry lacks counts as zero.
struct Progress {
  int level = 0;
  int value = 0;

  static Progress of(const Value& entry) {
    return {entry[DailyTaskManager::kCurrentLevel].asInt(), entry[DailyTaskManager::kCurrentValue].asInt()};
  }
  Value toValue() const {
    return ValueMap{{DailyTaskManager::kCurrentLevel, level}, {DailyTaskManager::kCurrentValue, value}};
  }
};

// The number of the type, as decimal text, is the key of a task in memory, in the save and in the
// task file alike.
std::string idOf(TaskTargetType type) { return std::to_string(static_cast<int>(type)); }

TaskTargetType drawFrom(std::span<const TaskTargetType> pool) {
  return pool[engine::random::between(0, static_cast<int>(pool.size()) - 1)];
}

const SingletonInstance<DailyTaskManager> instance;

}  // namespace

DailyTaskManager::DailyTaskManager() {
  // The last argument marks the listener as this object's, which is what the destructor removes it
  // by.
  BroadcastEvent::getInstance()->addListener(events::kUpdateDailyTask,
                                             std::bind_front(&DailyTaskManager::onReciveBroadcastEvent, this), this);
}

DailyTaskManager::~DailyTaskManager() { BroadcastEvent::getInstance()->removeListener(this); }

void DailyTaskManager::init() {
  _taskConfigs = JSONParser::getValueFromFile("configs/daily_tasks.json");
  const std::optional<ValueMap> saved = readSaveData();
  _tasksRead = saved.has_value();
  _dailyTasks = saved.value_or(ValueMap());
  // An empty day, as a damaged or emptied entry would give, is drawn anew rather than left without tasks.
  if (_dailyTasks.empty() || Commons::checkDailyReward()) return resetDaily();
  // Rewritten so that each entry has both keys: one saved with only a value gets level 0.
  for (auto& [id, entry] : _dailyTasks) entry = Progress::of(entry).toValue();
}

void DailyTaskManager::resetDaily() {
  _dailyTasks = createNewDailyTaskData();
  saveData();
}

ValueMap DailyTaskManager::createNewDailyTaskData() {
  ValueMap tasks;
  for (const auto type :
       {drawFrom(kEnemyTasks), drawFrom(kPickupTasks), drawFrom(kBlockTasks), Distance, CompleteTask}) {
    tasks[idOf(type)] = Progress().toValue();
  }
  return tasks;
}

void DailyTaskManager::saveData() {
  // Before the write, or tasks drawn provisionally would replace stored ones that can be read by
  // now.
  followSave();
  SaveManager::_singleton->setString(SaveKey::DailyTasks, JSONParser::toString(_dailyTasks));
}

ValueMap DailyTaskManager::getLastSaveData() const { return readSaveData().value_or(ValueMap()); }

// Empty means unreadable, which is kept apart from a readable entry without tasks: only the first
// leaves followSave() trying again.
std::optional<ValueMap> DailyTaskManager::readSaveData() const {
  const std::optional<std::string> text = SaveManager::_singleton->readString(SaveKey::DailyTasks);
  if (!text) return std::nullopt;
  return JSONParser::valueFromString(*text).asMap();
}

TaskInfo DailyTaskManager::getTaskInfoById(const std::string& id) const {
  // The default has no levels, so getDailyTaskStatus() counts an unknown task as finished and
  // claimReward() finds nothing to pay.
  if (!_taskConfigs.contains(id)) return {};
  const Value& definition = _taskConfigs[id];
  TaskInfo task{
      .name = definition["name"].asString(), .id = Value(id).asInt(), .goScreen = definition["goScreen"].asString()};
  if (definition.contains("goStage")) task.goStage = definition["goStage"].asInt();
  for (const Value& level : definition["rewards"].asVector()) {
    task.levels.push_back(
        {level["target"].asInt(), level["reward"].asInt(), static_cast<RewardType>(level["rewardType"].asInt())});
  }
  return task;
}

int DailyTaskManager::getDailyTaskStatus() {
  followSave();
  int unfinished = 0;
  int claimable = 0;
  for (const auto& [id, entry] : _dailyTasks) {
    const Progress progress = Progress::of(entry);
    if (const auto level = getTaskInfoById(id).getLevel(progress.level)) {
      ++unfinished;
      // One reward per task at a time, as the value runs on across levels: with targets 5 and 10,
      // a value of 12 at level 0 counts once, and once more after the first claim.
      if (progress.value >= level->target) ++claimable;
    }
  }
  return unfinished > 0 ? claimable : -1;
}

Commons::Outcome DailyTaskManager::claimReward(const std::string& id) {
  followSave();
  if (!_dailyTasks.contains(id)) return Commons::Outcome::Made;
  // Undone when it cannot be stored, and there to claim again.
  const SaveManager::Transaction claim(SaveManager::Change::Paid);
  // Taken before the level moves on: it names the reward to pay and is what a rollback puts back.
  const Progress progress = Progress::of(_dailyTasks[id]);
  _dailyTasks[id] = Progress{countedAmount(progress.level, 1), progress.value}.toValue();
  // Or the next save would store the level without the reward.
  claim.onRollBack([this, id, progress] { _dailyTasks[id] = progress.toValue(); });

  saveData();
  const auto level = getTaskInfoById(id).getLevel(progress.level);
  // Past the last level there is nothing to pay, which is no failure.
  if (!level) return Commons::Outcome::Made;
  const Commons::Outcome outcome = Commons::claimReward(level->rewardType, level->reward);
  // Neither the reward nor the next level, then.
  if (outcome != Commons::Outcome::Made) claim.refuse();
  return outcome;
}

void DailyTaskManager::followSave() {
  if (_tasksRead) return;
  const std::optional<ValueMap> read = readSaveData();
  // Set even when the stored day is then passed over, so the merge is tried only until the first
  // successful read.
  _tasksRead = read.has_value();
  // A day that is over is drawn anew at a start, and those drawn in its place are as good.
  if (!read || read->empty() || Commons::checkDailyReward()) return;
  ValueMap stored = *read;
  for (auto& [id, entry] : stored) {
    const Progress saved = Progress::of(entry);
    // The tasks in memory began at nothing.
    const auto meanwhile = _dailyTasks.find(id);
    // Matched by id: 7 saved and 3 done since give 10. Progress on a drawn task that the save does
    // not have is dropped with it.
    const int done = meanwhile == _dailyTasks.end() ? 0 : Progress::of(meanwhile->second).value;
    entry = Progress{saved.level, countedAmount(saved.value, done)}.toValue();
  }
  _dailyTasks = std::move(stored);
}

// Counts in memory only, without followSave(), so an event costs no read or write of the save.
void DailyTaskManager::onReciveBroadcastEvent(const std::string&, const Value& payload) {
  const std::string id = std::to_string(payload["type"].asInt());
  if (!_dailyTasks.contains(id)) return;
  const Progress before = Progress::of(_dailyTasks[id]);
  addProgress(id, payload["value"].asInt());

  const auto level = getTaskInfoById(id).getLevel(before.level);
  // True only for the event that crosses the target: with a target of 5, going from 4 to 6 counts,
  // going from 6 to 7 does not.
  const bool justReached =
      level && before.value < level->target && level->target <= Progress::of(_dailyTasks[id]).value;
  if (justReached) addProgress(idOf(CompleteTask), 1);
}

void DailyTaskManager::addProgress(const std::string& id, int amount) {
  const Progress progress = Progress::of(_dailyTasks[id]);
  _dailyTasks[id] = Progress{progress.level, countedAmount(progress.value, amount)}.toValue();
}
