#include "game/menus/map/StagePageView.h"

StagePageView::StagePageView(engine::Size size) : PageView(size) {
  setTouchEnabled(false);
  setBounce(false);
  setAnchorPoint(engine::anchor::kMiddle);
}

void StagePageView::update(float dt) {
  PageView::update(dt);
  showPagesInView();
}

void StagePageView::showPagesInView() {
  int index = 0;
  for (Node* page : getItems()) page->setVisible(isPageInView(index++));
}
