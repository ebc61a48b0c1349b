#pragma once

#include <string>

#include "game/ui/BaseLayer.h"

namespace engine {
class ListView;
}

/// Today's tasks: a list of them, and below it the task of completing the others.
class QuestLayer : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "Quest"; }
  bool isPopup() const override { return true; }

  /// Builds every row afresh.
  void updateListView();
  /// Counts one more completed task, and saves.
  static void sendEventFinishTask();

 private:
  /// The row for the list; null for a task that is unknown, or that has a place of its own.
  Node* addItem(const std::string& id, const Value& progress);

  Node* _popupNode = nullptr;
  engine::ListView* _listView = nullptr;
};
