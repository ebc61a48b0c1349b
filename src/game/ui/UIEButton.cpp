/*
 * Reads a button's look from the layout in load() and builds a BaseButton from those stored values
 * in getNode(). Optional parts, such as text, outline, sound and icon, are applied only when the
 * layout names them.
 */
#include "game/ui/UIEButton.h"

#include "game/core/Utils.h"
#include "game/data/Texts.h"
#include "game/ui/BaseButton.h"
#include "game/ui/Style.h"

namespace {
constexpr float kDefaultZoomScale = 0.1f;
}

void UIEButton::load(const ValueMap& json) {
  UIEImage::load(json);
  _iconName = Utils::getString(json, "iconName");
  _textKey = Utils::getString(json, "text");
  _textFont = Utils::getString(json, "textFont", ui::kFont);
  _textSize = Utils::getInt(json, "textSize", kDefaultTextSize);
  _textColor = Utils::stringToColor(Utils::getString(json, "textColor"));
  // An absent colour leaves the optional empty, and the button then gets no outline at all.
  if (const std::string outline = Utils::getString(json, "textOutlineColor"); !outline.empty()) {
    _outlineColor = Utils::stringToColor(outline);
  }
  _outlineSize = Utils::getInt(json, "outlineSize", 1);
  _clickSound = Utils::getString(json, "sfx");
  _zoomScale = Utils::getFloat(json, "zoomScale", kDefaultZoomScale);
}

Node* UIEButton::getNode() const {
  const std::string normal = getPicture();
  const std::string pressed = normal + "_active";
  // For a picture "play" this looks for "play_active"; if there is none, an empty name is passed
  // instead.
  auto* button = create<BaseButton>(normal, isPicture(pressed) ? pressed : "");
  applySize(*button);
  button->setZoomScale(_zoomScale);
  if (!_textKey.empty()) button->setText(localized(_textKey), _textColor, _textFont, static_cast<float>(_textSize));
  if (_outlineColor) button->setTextOutlineColor(*_outlineColor, _outlineSize);
  // The layout names the sound without its extension.
  if (!_clickSound.empty()) button->setClickSound(_clickSound + ".mp3");
  if (!_iconName.empty()) button->createChild<engine::ImageView>(_iconName)->setAnchorPoint(anchor::kBottomLeft);
  return button;
}
