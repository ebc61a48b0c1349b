/*
 * Keeps items in a row or column along the scroll axis; whatever changes the list or its gaps
 * calls arrange(), which places them all again.
 */
#include "engine/widgets/ListView.h"

namespace engine {

void ListView::addItem(Node* item) {
  _items.emplace_back(item);
  getContent()->addChild(item);
  arrange();
}

void ListView::removeAllItems() {
  for (Node* item : std::exchange(_items, {})) item->removeFromParent();
  arrange();
}

void ListView::setItemMargin(float margin) {
  _itemMargin = margin;
  arrange();
}

void ListView::setPadding(float padding) {
  _padding = padding;
  arrange();
}

float ListView::lengthOf(const Node& item) const {
  return getAxis() == Axis::Horizontal ? item.getContentSize().width : item.getContentSize().height;
}

void ListView::arrange() {
  // The loop adds a margin after each item, one too many, so one is taken off here: three items of
  // 50 with margin 10 and padding 5 give 0 + 3 * 60 = 180.
  float length = 2 * _padding - _itemMargin;
  for (const Node* item : _items) length += lengthOf(*item) + _itemMargin;
  setContentLength(length);

  // Read after setContentLength(), since a column hangs from the top of the new height.
  const float top = getContent()->getContentSize().height;
  float along = _padding;
  for (Node* item : _items) {
    const Vec2 topLeft = getAxis() == Axis::Horizontal ? Vec2{along, top} : Vec2{0, top - along};
    // Moves from the top left corner to the item's anchor: an item of 100 by 40 anchored at its
    // middle goes 50 right and 20 down.
    item->setPosition(topLeft + (item->getAnchorPoint() - anchor::kTopLeft).scaled(item->getContentSize().toVec2()));
    along += lengthOf(*item) + _itemMargin;
  }
}

}  // namespace engine
