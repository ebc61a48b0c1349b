#pragma once

#include "game/ui/BaseLayer.h"

class Config;

/// The week of login rewards. Opening it claims today's, if that is due.
class DailyRewardLayer : public BaseLayer {
 public:
  bool init();

  const char* getSceneName() const override { return "DailyReward"; }
  bool isPopup() const override { return true; }

 private:
  /// Builds a day's slot.
  Node* addItem(int index, const Config& reward);
  /// False when the claim did not stand, and is still due; why, if it was refused, is said once this shows.
  bool claim(const Config& reward);

  int _day = 0;  // the next to be claimed, from 0
};
