#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// What all labels share: UTF-8 text set in a box, anchored at its middle. The content size is always that of the box.
class TextNode : public Node {
 public:
  void setText(std::string text);
  const std::string& getText() const { return _text; }
  void setFontSize(float size);
  float getFontSize() const { return _fontSize; }

  /// A side of 0 follows the text; a width wraps it.
  void setTextArea(Size area);
  void setAlignment(TextAlign align, VerticalAlign verticalAlign = VerticalAlign::Top);
  /// Makes the letters smaller until the text fits its area with no word broken.
  void setShrinkToFit(bool shrink);

  const TextLayout& getLayout() const { return _layout; }

 protected:
  TextNode(std::string text, float fontSize);

  /// Null leaves the node empty. Fonts are never freed.
  void setMetrics(const FontMetrics* metrics);
  /// Whether any of the text, which may reach past its box, can be seen.
  bool isInView(const Renderer& renderer, const Affine& transform) const;
  virtual void onLayoutChanged() {}

 private:
  void layOut();

  const FontMetrics* _metrics = nullptr;
  std::string _text;
  float _fontSize;
  TextBox _box;
  TextLayout _layout;
  Rect _reach;
};

}  // namespace engine
