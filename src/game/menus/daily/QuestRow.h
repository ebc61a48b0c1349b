#pragma once

#include "engine/widgets/Button.h"
#include "game/core/Prelude.h"

struct TaskInfo;

/// One daily task: its text, progress and reward, and a button to go and play it or to collect.
/// The buttons are named "btnGo" and "btnCollect", followed by the task's id.
class QuestRow : public engine::Widget {
 public:
  /// The task has at least one level. A finished task goes on showing its last.
  QuestRow(const TaskInfo& task, const Value& progress);

  void setOnCollect(std::function<void()> action) { _collectButton->setOnClick(std::move(action)); }
  void setOnGo(std::function<void()> action) { _goButton->setOnClick(std::move(action)); }
  /// The look of the task that stands apart from the list, and leads to no stage.
  void highlight();

 private:
  engine::Button* addButton(std::string name, std::string picture, std::string_view titleKey);
  void showGoButton(bool shown);

  engine::ImageView* _background;
  engine::Label* _text;
  engine::Button* _collectButton;
  engine::Button* _goButton;
};
