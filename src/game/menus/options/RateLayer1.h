#pragma once

#include <vector>

#include "game/ui/BaseLayer.h"

namespace engine {
class Widget;
}

/// The rate popup's first page: five stars. All five lead to the store, and fewer to the second page.
class RateLayer1 : public BaseLayer {
 public:
  static constexpr int kStarCount = 5;

  bool init();

  const char* getSceneName() const override { return "RatePopup1"; }
  /// Closes the whole popup.
  bool onBackPressed() override;

  /// Lights that many stars.
  virtual void setSelectStar(int stars);
  /// The tap on a star, counted from 1.
  virtual void selectStarHandler(int stars);

 protected:
  int _selectedStars = 0;

 private:
  void addStar(int number);
  void leaveForStore();

  std::vector<Node*> _starImages;
  std::vector<engine::Widget*> _starButtons;
};
