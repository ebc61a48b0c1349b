/*
 * Fades pages by their distance from the view, again after every update, so that the fade follows
 * the scroll.
 */
#include "game/menus/map/StagePageView.h"

#include <algorithm>

namespace {
constexpr float kFadeDistance = 0.3f;  // in pages
}

StagePageView::StagePageView(engine::Size size) : PageView(size) {
  setTouchEnabled(false);
  setBounce(false);
  setClipping(false);
  setAnchorPoint(engine::anchor::kMiddle);
}

void StagePageView::update(float dt) {
  PageView::update(dt);
  showPagesInView();
}

void StagePageView::showPagesInView() {
  float distance = -getOffset() / getViewLength();
  for (Node* page : getItems()) {
    // Fully shown up to 0.7 pages away, hidden from 1: at 0.85, 0.15 / 0.3 gives half opacity.
    const float presence = std::clamp((1 - std::abs(distance)) / kFadeDistance, 0.0f, 1.0f);
    page->setVisible(presence > 0);
    page->setOpacity(static_cast<std::uint8_t>(presence * engine::kWhite.a));
    distance += 1;
  }
}
