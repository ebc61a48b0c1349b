#pragma once

#include <vector>

#include "game/ui/BaseLayer.h"

class StagePageView;
class UIZoneMap;

/// The stage map, a screen of the menu shell: a page for each zone. Zones and stages count from 0.
class SelectStageLayer : public BaseLayer {
 public:
  /// Opens on the furthest stage reached (`fromHome`), or else on the current one.
  bool init(bool fromHome);

  const char* getSceneName() const override { return "SelectStage"; }
  bool isBannerEnabled() const override { return true; }
  BaseLayer* getBackLayer() override;
  bool canBackButton() const override;

  /// A zone that does not exist is ignored.
  void gotoPage(int zone, bool scroll, bool fromHome);
  /// Shows the zone and, if the stage is open, walks the hero to it and pushes its popup. That can happen at once, so
  /// the shell must be on the layer stack.
  void gotoStage(int zone, int stage, bool scroll);

 protected:
  void onEnter() override;

 private:
  static constexpr int kNoPage = -1;

  engine::Button* setUpArrow(std::string_view name, int direction);
  void initStageUI(bool fromHome);
  void addVideoButton();
  /// While a record cannot be read, the page shows its fallback, and follows it once it can.
  void followRecords();
  void showTitle(int zone);
  void showStarCount(int zone);
  void setButtonArrowState();

  StagePageView* _pageView = nullptr;
  std::vector<UIZoneMap*> _maps;
  engine::Button* _leftArrow = nullptr;
  engine::Button* _rightArrow = nullptr;
  int _page = kNoPage;
};
