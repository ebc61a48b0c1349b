/*
 * Makes a list scroll by whole pages: each page is given the view's size, and letting go of a drag
 * scrolls on to a page boundary.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTurnSeconds = 0.45f;
constexpr float kFlickSpeed = 500;  // a faster drag turns the page however short it was

}  // namespace

void PageView::addPage(Node* page) {
  page->setContentSize(getContentSize());
  addItem(page);
}

int PageView::getCurrentPage() const {
  // An offset dragged past either end counts as the end; otherwise the nearest page wins, so 700
  // in a view of 400 is page 2.
  return static_cast<int>(std::lround(std::clamp(getOffset(), 0.0f, getMaxOffset()) / getViewLength()));
}

bool PageView::isPageInView(int page) const { return std::abs(offsetOf(page) - getOffset()) < getViewLength(); }

void PageView::scrollToPage(int page) { scrollTo(offsetOf(page), kTurnSeconds); }

void PageView::onReleased(float velocity) {
  if (std::abs(velocity) < kFlickSpeed) return scrollToPage(getCurrentPage());
  const float pages = getOffset() / getViewLength();
  // A flick goes on in its own direction: from 1.2 pages, forwards to 2 and backwards to 1.
  scrollToPage(static_cast<int>(velocity > 0 ? std::ceil(pages) : std::floor(pages)));
}

}  // namespace engine
