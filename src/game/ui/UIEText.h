#pragma once

#include <optional>

#include "game/ui/UIElement.h"

/// A translated text of a layout: an engine::Label, or with "isBitmap" an engine::BitmapLabel. A text that has a size
/// wraps, and shrinks if it must, to stay within it.
class UIEText : public UIElement {
 public:
  void load(const ValueMap& json) override;

 protected:
  Node* getNode() const override;

 private:
  std::string _font;
  std::string _textKey;
  int _textSize = 0;
  int _outlineSize = 0;
  Color _textColor;
  std::optional<Color> _outlineColor;
  bool _isBitmap = false;
};
