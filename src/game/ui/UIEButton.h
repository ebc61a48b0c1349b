#pragma once

#include <optional>

#include "game/ui/UIEImage.h"

/// A BaseButton of a layout. Its pressed picture, if there is one, has the normal one's name and "_active".
class UIEButton : public UIEImage {
 public:
  void load(const ValueMap& json) override;

 protected:
  Node* getNode() const override;

 private:
  std::string _iconName;
  std::string _textKey;
  std::string _textFont;
  std::string _clickSound;
  int _textSize = 0;
  int _outlineSize = 0;
  float _zoomScale = 0;
  Color _textColor;
  std::optional<Color> _outlineColor;
};
