/*
 * Lays out one task as a fixed strip of text, progress, reward and button, from values read once
 * in the constructor. Later progress does not reach the row; its owner builds a new one. Two
 * buttons share one place, and showGoButton keeps exactly one of them visible. highlight runs
 * after construction and overrides that choice.
 */
#include "game/menus/daily/QuestRow.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/data/DailyTaskManager.h"
#include "game/data/Texts.h"
#include "game/menus/MenuParts.h"
#include "game/ui/Style.h"

namespace {

constexpr Size kRowSize{980, 77};
constexpr float kMiddleY = kRowSize.height / 2;
constexpr Size kBackgroundSize{782, 77};
constexpr Vec2 kBackgroundPosition{404, kMiddleY};
constexpr Vec2 kButtonPosition{889, kMiddleY};
constexpr float kButtonFontSize = 30;
constexpr float kButtonOutlineWidth = 2;
constexpr Vec2 kIconPosition{749, kMiddleY};
constexpr float kIconScale = 0.85f;

// Anchored on the right, the amount grows leftwards, away from the icon centred at 749.
constexpr menu::TextLook kRewardLook{{709, kMiddleY}, 25, {255, 181, 22}, anchor::kRight};
constexpr menu::TextLook kProgressLook{{542, kMiddleY}, 25, {135, 208, 255}, anchor::kRight};
// From 48 with at most 350 of width, the text ends by 398 and leaves room for the progress, which
// ends at 542.
constexpr menu::TextLook kTaskLook{{48, kMiddleY}, 25, {216, 127, 69}, anchor::kLeft, 350};
constexpr Color kHighlightedText{254, 255, 196};

constexpr float kGlowScale = 0.5f;
constexpr float kGlowStepSeconds = 0.3f;
constexpr float kGlowStepDegrees = 20;

}  // namespace

QuestRow::QuestRow(const TaskInfo& task, const Value& progress) : Widget(kRowSize) {
  const int levelCount = static_cast<int>(task.levels.size());
  const int levelIndex = progress[DailyTaskManager::kCurrentLevel].asInt();
  const int value = progress[DailyTaskManager::kCurrentValue].asInt();
  // The index may equal the level count once the last level is collected: with 3 levels, index 3
  // shows level 2. An empty list would break the clamp, hence the constructor's precondition.
  const TaskLevel& level = task.levels[std::clamp(levelIndex, 0, levelCount - 1)];

  _background = menu::addImage(*this, "dailytask_bg_item", kBackgroundPosition);
  _background->stretchTo(kBackgroundSize, true);
  _collectButton = addButton(format("btnCollect%d", task.id), "dailytask_btn_1", "collect_caps");
  _goButton = addButton(format("btnGo%d", task.id), "dailytask_btn_2", "go_caps");
  const bool paysGems = level.rewardType == RewardType::Gem;
  menu::addImage(*this, paysGems ? "dailytask_ic_gem" : "dailytask_ic_gold", kIconPosition, kIconScale);
  menu::addText(*this, std::to_string(level.reward), kRewardLook);
  menu::addText(*this, format("%d/%d", value, level.target), kProgressLook);
  _text = menu::addText(*this, localized(task.name), kTaskLook);

  const bool reached = value >= level.target;
  // The unclamped index is tested here, so a finished task shows its last level with a collect
  // button that cannot be pressed.
  _collectButton->setEnabled(reached && levelIndex < levelCount);
  showGoButton(!reached);
}

void QuestRow::highlight() {
  _background->setVisible(false);
  // This task has no stage to go to, so the collect button shows even before the target is
  // reached, disabled until then.
  showGoButton(false);
  _text->setTextColor(kHighlightedText);
  Node* glow = menu::addImage(*this, "dailytask_ic_effect", kIconPosition, kGlowScale);
  // Added last, the glow would cover the reward icon at the same position; a negative order puts
  // it behind.
  glow->setZOrder(-1);
  // 20 degrees in 0.3 seconds, repeated, make a full turn in 5.4 seconds.
  glow->runAction(act::forever(act::rotateBy(kGlowStepSeconds, kGlowStepDegrees)));
}

// Both buttons get the same position, so a new one must be hidden or shown through showGoButton.
engine::Button* QuestRow::addButton(std::string name, std::string picture, std::string_view titleKey) {
  auto* button = createChild<engine::Button>(std::move(picture));
  button->setName(std::move(name));
  button->setPosition(kButtonPosition);
  button->setTitle(localized(titleKey), ui::kFont, kButtonFontSize)
      ->setOutline(menu::kDarkOutline, kButtonOutlineWidth);
  return button;
}

void QuestRow::showGoButton(bool shown) {
  _goButton->setVisible(shown);
  _collectButton->setVisible(!shown);
}
