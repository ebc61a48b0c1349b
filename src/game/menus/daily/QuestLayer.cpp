/*
 * Fills a popup with one row per daily task and rebuilds them all after a claim, so that rows
 * never have to update themselves. Task progress comes from DailyTaskManager; this layer keeps
 * only the nodes that hold the rows. A row's collect button claims through the manager and then
 * refreshes, while its go button closes the popup and opens the stage map.
 */
#include "game/menus/daily/QuestLayer.h"

#include "engine/widgets/ListView.h"
#include "game/data/DailyTaskManager.h"
#include "game/menus/MenuParts.h"
#include "game/menus/daily/QuestRow.h"
#include "game/menus/map/SelectStageLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"

namespace {

constexpr Size kListSize{980, 353};
constexpr Vec2 kListPosition{-486, -168};
constexpr float kRowGap = 10;
constexpr Vec2 kSpecialPosition{5, -231};
constexpr const char* kSpecialName = "special";

/// Leads to the task's stage or, while that is locked, to the furthest one that is open.
void goToStage(int level) {
  ui::playClickSound();
  // A negative level leads nowhere: the click is heard and the popup stays.
  if (level < 0) return;
  StageManager& stages = *StageManager::_singleton;
  // The level counts through all zones from 0. If a zone had 10 stages, level 23 would be zone 2,
  // stage 3.
  int zone = level / StageManager::kStagesPerZone;
  int stage = level % StageManager::kStagesPerZone;
  // The zone is checked first, so that a level past the last zone never reaches getStageData.
  if (zone >= StageManager::kZoneCount || !stages.getStageData(zone, stage).isUnlocked) {
    zone = stages.getMaxZoneUnlocked();
    stage = stages.getMaxStageUnlocked(zone);
  }
  layers().popLayer();
  auto* map = create<SelectStageLayer>(false);
  // The map goes up before gotoStage, which can push the stage popup at once.
  CommonLayer::_instance->goScene(map);
  map->gotoStage(zone, stage, false);
}

}  // namespace

bool QuestLayer::init() {
  BaseLayer::init();
  _popupNode = require("popupNode");
  _listView = _popupNode->createChild<engine::ListView>(engine::Axis::Vertical, kListSize);
  _listView->setPosition(kListPosition);
  _listView->setItemMargin(kRowGap);
  _listView->setPadding(kRowGap);
  updateListView();
  return true;
}

void QuestLayer::updateListView() {
  _listView->removeAllItems();
  // This row hangs on the popup, not in the list, so clearing the list misses it and a refresh
  // would leave two.
  if (Node* special = _popupNode->getChild(kSpecialName)) special->removeFromParent();
  for (const auto& [id, progress] : DailyTaskManager::_singleton->getDailyTasks()) {
    if (Node* row = addItem(id, progress)) _listView->addItem(row);
  }
}

void QuestLayer::sendEventFinishTask() {
  // Counted before the save, so that the saved data includes it.
  reportTaskProgress(TaskTargetType::CompleteTask);
  DailyTaskManager::_singleton->saveData();
}

Node* QuestLayer::addItem(const std::string& id, const Value& progress) {
  const TaskInfo task = DailyTaskManager::_singleton->getTaskInfoById(id);
  // A task without levels has no target or reward to show.
  if (task.name.empty() || task.levels.empty()) return nullptr;
  auto* row = create<QuestRow>(task, progress);
  const std::optional<TaskLevel> level = task.getLevel(progress[DailyTaskManager::kCurrentLevel].asInt());
  const bool paysGems = level && level->rewardType == RewardType::Gem;
  // The currency is fixed for the level on show, whatever the claim changes. The refresh comes
  // last because it removes the row whose button holds this closure.
  row->setOnCollect([this, id, currency = paysGems ? SaveKey::Gem : SaveKey::Gold] {
    ui::playClickSound();
    menu::tellOutcome(DailyTaskManager::_singleton->claimReward(id), currency);
    updateListView();
  });
  if (task.id != static_cast<int>(TaskTargetType::CompleteTask)) {
    row->setOnGo([level = task.goStage] { goToStage(level); });
    return row;
  }
  row->highlight();
  row->setPosition(kSpecialPosition);
  // Placed here, and null returned, so that updateListView does not also put it in the list.
  _popupNode->addChild(row, 1, kSpecialName);
  return nullptr;
}
