#pragma once

#include "game/data/GameItem.h"
#include "game/ui/BaseLayer.h"

/// The last step before play: the current stage's records and goals, the items to take along, and the play button.
class StageLayer : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "Stage"; }
  bool isPopup() const override { return true; }

 private:
  void showRecord(int zone, int stage);
  void showGoals(int zone, int stage);
  void fillSlot(const std::string& slotName, GameItemType type);
  void onEmptyItemSlotClick();
  /// Closes this popup and whatever lies over it, and returns the shop.
  BaseLayer* leaveForShop();
  void scheduleLesson();
  void setText(std::string_view labelName, std::string text) const;
};
