/*
 * Counts each opening, builds both pages up front and switches between them by visibility, handing
 * the star count to the page that comes into view.
 */
#include "game/menus/options/RateLayer.h"

#include "game/data/Milestones.h"
#include "game/menus/options/RateLayer2.h"

int RateLayer::getShowed() { return Milestones::getRateShowings(); }

bool RateLayer::init(std::function<void()> onClosed) {
  BaseLayer::init();
  _onClosed = std::move(onClosed);
  Milestones::countRateShowing();
  // The order must match the Page enum, whose values index this array.
  _pages = {createChild<RateLayer1>(), createChild<RateLayer2>()};
  selectLayer(kStarsPage, 0);
  return true;
}

void RateLayer::selectLayer(Page page, int stars) {
  for (RateLayer1* each : _pages) each->setVisible(each == _pages[page]);
  _pages[page]->setSelectStar(stars);
}

void RateLayer::onRemoved() {
  if (_onClosed) _onClosed();
}
