/*
 * Sets text in its box and keeps the result current: a setter stores its value and calls layOut(),
 * which replaces the layout, the reach and the content size, then tells the subclass through
 * onLayoutChanged(). The constructor lays out nothing, so the layout stays empty until the first
 * layOut().
 */
#include "engine/text/TextNode.h"

#include "engine/render/Renderer.h"

namespace engine {

TextNode::TextNode(std::string text, float fontSize) : _text(std::move(text)), _fontSize(fontSize) {
  setAnchorPoint(anchor::kMiddle);
}

void TextNode::setText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  layOut();
}

void TextNode::setFontSize(float size) {
  _fontSize = size;
  layOut();
}

void TextNode::setTextArea(Size area) {
  _box.area = area;
  layOut();
}

void TextNode::setAlignment(TextAlign align, VerticalAlign verticalAlign) {
  _box.align = align;
  _box.verticalAlign = verticalAlign;
  layOut();
}

void TextNode::setShrinkToFit(bool shrink) {
  _box.shrinkToFit = shrink;
  layOut();
}

void TextNode::setMetrics(const FontMetrics* metrics) {
  _metrics = metrics;
  layOut();
}

bool TextNode::isInView(const Renderer& renderer, const Affine& transform) const {
  return !_layout.letters.empty() && transform.apply(_reach).intersects(renderer.getVisibleRect());
}

void TextNode::layOut() {
  _layout = _metrics && _fontSize > 0 ? layOutText(_text, *_metrics, _fontSize, _box) : TextLayout{.size = _box.area};
  _reach = Rect::at({}, _layout.size);
  for (const TextLayout::Letter& letter : _layout.letters) {
    // The layout knows pen positions but not glyph shapes, so each letter gets two font sizes of
    // room all round, 40 at size 20.
    _reach = _reach.united(Rect::at(letter.position, {}).grown(2 * _layout.fontSize));
  }
  setContentSize(_layout.size);
  onLayoutChanged();
}

}  // namespace engine
