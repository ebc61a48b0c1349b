/*
 * Shows a button's state by swapping its picture, turning it grey or zooming it. Changes of state
 * go through showState(), which picks the picture and the grey; the zoom and the title's scale are
 * worked out afresh in each visit(), so a title that was moved or reworded fits again without a
 * call.
 */
#include "engine/widgets/Button.h"

#include <algorithm>

#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr int kTitleZOrder = 1;
constexpr float kTitleMargin = 0.07f;  // of the button's width, at either side

}  // namespace

Button::Button(std::string normal, std::string pressed, std::string disabled)
    : ImageView(std::move(normal)), _pressedPicture(std::move(pressed)), _disabledPicture(std::move(disabled)) {
  setTouchEnabled(true);
}

void Button::setEnabled(bool enabled) {
  ImageView::setEnabled(enabled);
  showState();
}

Label* Button::setTitle(std::string text, std::string fontFile, float fontSize) {
  if (_title) _title->removeFromParent();
  _title = create<Label>(std::move(text), std::move(fontFile), fontSize);
  _title->setAlignment(TextAlign::Center);
  _title->setPosition(getContentSize().center());
  addChild(_title, kTitleZOrder);
  // A title given to a disabled button has to turn grey at once if there is no disabled picture.
  showState();
  return _title;
}

float Button::getTitleWidth() const { return _title ? _title->getContentSize().width * getTitleScale() : 0; }

void Button::setContentSize(Size size) {
  // Keeps the title's distance from the middle, so it needs the old size and must run before the
  // base class changes it. A title at x 60 in a width of 100 goes to 110 in a width of 200, still
  // 10 right of the middle.
  if (_title) _title->setPosition(_title->getPosition() + size.center() - getContentSize().center());
  ImageView::setContentSize(size);
}

void Button::visit(Renderer& renderer, const DrawState& parent) {
  if (_title) _title->setScale(getTitleScale());
  if (!isPressed() || !_pressedPicture.empty()) return ImageView::visit(renderer, parent);
  // Only the drawing grows: the box that the finger must stay in does not.
  const Vec2 middle = getBoundingBox().center();
  // Scaling alone would push the middle away from the origin, so the shift takes that back: with a
  // middle at 200 and a zoom of 0.1, 200 * 1.1 - 20 is 200 again.
  const Affine zoom = Affine::compose(middle * -_zoomScale, 0, {1 + _zoomScale, 1 + _zoomScale});
  ImageView::visit(renderer, {parent.transform * zoom, parent.tint});
}

void Button::copyFrom(const Widget& model) {
  const auto& button = static_cast<const Button&>(model);
  _pressedPicture = button._pressedPicture;
  _disabledPicture = button._disabledPicture;
  _zoomScale = button._zoomScale;
  ImageView::copyFrom(model);
  // Comes last because the base class sets the size, and setContentSize() would shift a title that
  // already had its copied position.
  if (button._title) copyTitle(*button._title);
}

void Button::showState() {
  const std::string& special = isEnabled() ? _pressedPicture : _disabledPicture;
  show((isPressed() || !isEnabled()) && !special.empty() ? special : getPicture());
  const bool grey = !isEnabled() && special.empty();
  setGreyscale(grey);
  if (_title) _title->setGreyscale(grey);
}

// Needs a title. Each side is fitted by itself, as the title may be off centre: reach is how far
// it extends from its anchor, room how far the button does. At a width of 200 the margin is 14, so
// a title 300 wide in the middle gets (100 - 14) / 150, about 0.57. A side with no more room than
// the margin is ignored, which keeps the scale above zero.
float Button::getTitleScale() const {
  const float width = getContentSize().width;
  const float titleWidth = _title->getContentSize().width;
  const float x = _title->getPosition().x;
  const auto fit = [margin = width * kTitleMargin](float reach, float room) {
    return room > margin && reach > room - margin ? (room - margin) / reach : 1;
  };
  const float leftShare = _title->getAnchorPoint().x;
  return std::min(fit(titleWidth * leftShare, x), fit(titleWidth * (1 - leftShare), width - x));
}

void Button::copyTitle(const Label& model) {
  setTitle(model.getText(), model.getFontFile(), model.getFontSize());
  _title->setTextColor(model.getTextColor());
  _title->setOutline(model.getOutlineColor(), model.getOutlineWidth());
  _title->setAnchorPoint(model.getAnchorPoint());
  _title->setPosition(model.getPosition());
  _title->setVisible(model.isVisible());
}

}  // namespace engine
