/*
 * Draws an inventory slot as a button with an item picture in its middle and a count in its title.
 */
#include "game/ui/UIButtonItem.h"

#include "engine/text/Label.h"
#include "game/ui/Style.h"

namespace {

constexpr float kCountFontSize = 20;
constexpr Vec2 kCountFromBottomRight{-40, 10};

}  // namespace

UIButtonItem::UIButtonItem() : Button("inventory_bg_item_1") {
  setTitle("", ui::kFont, kCountFontSize);
  setZoomScale(0);
}

void UIButtonItem::setItemImage(const std::string& picture) {
  if (!picture.empty()) createChild<ImageView>(picture)->setPosition(getContentSize().center());
}

void UIButtonItem::setItemQuantity(int count) {
  getTitle()->setText(format("x %d", count));
  // Anchored at its left, the count starts 40 from the right edge and grows rightwards with more
  // digits.
  getTitle()->setAnchorPoint(anchor::kLeft);
  getTitle()->setPosition(Vec2{getContentSize().width, 0} + kCountFromBottomRight);
}
