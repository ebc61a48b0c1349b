/*
 * Lays captioned figures out on a page and writes it as a picture. The page's origin is its top
 * left corner and y points up, so the cursor sinks into negative numbers as rows are added. A row
 * is broken into lines by addRow, addLine places the nodes and moves the cursor, and both let
 * _size grow to what save must cover. Rows therefore have to be added before saving.
 */
#include "Sheet.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/app/Offscreen.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

using engine::Vec2;

namespace {
constexpr const char* kFont = "font.ttf";
constexpr float kTitleSize = 17;
constexpr float kCaptionSize = 13;
constexpr float kMargin = 6;
constexpr float kMaxWidth = 2000;
constexpr float kColumnHeight = 3000;
constexpr float kOriginMark = 4;
constexpr engine::Color kInk = engine::Color::fromRgb(0x203040);
constexpr engine::Color kGuide = kInk.withAlpha(70);

engine::Label* newLabel(const std::string& text, float size) {
  auto* label = engine::create<engine::Label>(text, kFont, size);
  label->setTextColor(kInk);
  return label;
}

// The box or the caption, whichever is wider, with a margin on both sides. The caption is measured
// with a label of its own, at the size addLine later uses.
float widthOf(const Sheet::Figure& figure) {
  return std::max(figure.box.width, newLabel(figure.caption, kCaptionSize)->getContentSize().width) + 2 * kMargin;
}
}  // namespace

void Sheet::addRow(const std::string& title, const std::vector<Figure>& figures) {
  // Checked only between rows, so a row is never split over two columns, and a column may run past
  // the limit. The next one starts at the right edge of everything so far.
  if (-_cursor.y > kColumnHeight) _cursor = {std::ceil(_size.width), 0};
  if (!title.empty()) {
    addText(title, kTitleSize, _cursor + Vec2{kMargin, -kMargin}, engine::anchor::kTopLeft);
    _cursor.y -= kTitleSize + kMargin;
  }
  std::vector<Figure> line;
  float width = 0;
  for (const Figure& figure : figures) {
    // Widths of 900, 900 and 400 make a line of 1800, and the third figure goes below. A figure
    // wider than the limit still gets a line to itself.
    if (!line.empty() && width + widthOf(figure) > kMaxWidth) {
      addLine(std::exchange(line, {}));
      width = 0;
    }
    line.push_back(figure);
    width += widthOf(figure);
  }
  addLine(line);
}

bool Sheet::save(const std::string& path, engine::Color background) {
  const engine::Size size{std::ceil(_size.width), std::ceil(_size.height)};
  if (size.height == 0) throw std::runtime_error("there is nothing to show");
  if (std::max(size.width, size.height) > engine::Image::kMaxSide) {
    throw std::runtime_error("the sheet is too large: name fewer animations or lower the scale");
  }
  const auto root = engine::makeRef<engine::ColorLayer>(background, size);
  // Lifts the page by the height of the sheet, which brings everything below its origin into view.
  _page->setPositionY(size.height);
  root->addChild(_page);
  engine::Offscreen::get().render(root, size, size);
  return engine::Offscreen::get().readPixels().savePng(path);
}

void Sheet::addLine(const std::vector<Figure>& figures) {
  engine::Rect extent;
  for (const Figure& figure : figures) extent = extent.united(figure.box);
  // The origins share this height, chosen so that the tallest figure ends one margin below the
  // cursor. With the cursor at 0 and boxes from -10 to 90, the ground is -96, the captions start
  // at -110 and the cursor sinks by 131.
  const float ground = std::round(_cursor.y - kMargin - extent.maxY());
  auto* guides = _page->createChild<engine::DrawNode>(1.0f);
  float left = _cursor.x;
  for (const Figure& figure : figures) {
    const float middle = left + widthOf(figure) / 2;
    // Centres the box, not the origin, in the figure's share of the line.
    figure.node->setPosition({std::round(middle - figure.box.center().x), ground});
    _page->addChild(figure.node);
    guides->drawPoint(figure.node->getPosition(), kOriginMark, kGuide);
    addText(figure.caption, kCaptionSize, {middle, ground + extent.y - kOriginMark}, engine::anchor::kTop);
    left += widthOf(figure);
  }
  guides->drawLine({_cursor.x, ground}, {left, ground}, kGuide);
  _cursor.y -= extent.height + kCaptionSize + 3 * kMargin;
  _size = {std::max(_size.width, left), std::max(_size.height, -_cursor.y)};
}

void Sheet::addText(const std::string& text, float size, Vec2 top, Vec2 anchor) {
  engine::Label* label = newLabel(text, size);
  label->setAnchorPoint(anchor);
  label->setPosition(top);
  _page->addChild(label);
  // A title can be wider than the figures under it, and would otherwise be cut off.
  _size.width = std::max(_size.width, label->getBoundingBox().maxX() + kMargin);
}
