/*
 * Reads a text's key, font and colours in load(), and creates the matching kind of label from them
 * in getNode(). Colours go through readColor(), which tells an absent value from a malformed one.
 */
#include "game/ui/UIEText.h"

#include <cstdio>

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "game/core/Utils.h"
#include "game/data/Texts.h"
#include "game/ui/Style.h"

namespace {

constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

/// From "RRGGBB" or "RRGGBBAA"; nothing when the key is absent or empty.
std::optional<Color> readColor(const ValueMap& json, std::string_view key, Color malformed) {
  const std::string digits = Utils::getString(json, key);
  if (digits.empty()) return std::nullopt;
  // Only the length is checked: "fff" has neither 6 nor 8 digits and yields the caller's fallback.
  if (digits.size() != kRgbDigits && digits.size() != kRgbaDigits) return malformed;
  Color color = Utils::stringToColor(digits);
  // With 6 digits this points at the string's end, so nothing is read and the alpha stays as it
  // was; "ff000080" sets it to 128.
  std::sscanf(digits.c_str() + kRgbDigits, "%2hhx", &color.a);
  return color;
}

}  // namespace

void UIEText::load(const ValueMap& json) {
  UIElement::load(json);
  _textKey = Utils::getString(json, "text");
  _isBitmap = Utils::getBool(json, "isBitmap", false);
  _font = Utils::getString(json, "textFont", _isBitmap ? "digit.fnt" : ui::kFont);
  _textSize = Utils::getInt(json, "textSize", kDefaultTextSize);
  // An absent colour gives white text, a malformed one transparent text.
  _textColor = readColor(json, "textColor", engine::kTransparent).value_or(engine::kWhite);
  _outlineColor = readColor(json, "outlineColor", engine::kWhite);
  _outlineSize = Utils::getInt(json, "outlineSize", 1);
}

Node* UIEText::getNode() const {
  const std::string text = _textKey.empty() ? "" : localized(_textKey);
  // A bitmap label takes only text and font: the size, colours, outline and box below don't reach
  // it.
  if (_isBitmap) return create<engine::BitmapLabel>(text, _font);
  auto* label = create<engine::Label>(text, _font, static_cast<float>(_textSize));
  label->setTextColor(_textColor);
  if (_outlineColor) label->setOutline(*_outlineColor, static_cast<float>(_outlineSize));
  if (getAnchor() == anchor::kMiddle) label->setAlignment(engine::TextAlign::Center, engine::VerticalAlign::Center);
  if (hasSize()) {
    label->setTextArea(getSize());
    // However long a translation runs, it stays inside its box.
    label->setShrinkToFit(true);
  }
  return label;
}
