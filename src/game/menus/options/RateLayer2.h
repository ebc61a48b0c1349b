#pragma once

#include "game/menus/options/RateLayer1.h"

/// The rate popup's second page: the stars again, three reasons to pick from and a line to write.
class RateLayer2 : public RateLayer1 {
 public:
  bool init();

  const char* getSceneName() const override { return "RatePopup2"; }
  void selectStarHandler(int stars) override;

 private:
  void wireOptions();

  int _selectedOption = -1;
};
