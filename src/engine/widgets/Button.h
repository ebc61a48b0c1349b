#pragma once

#include "engine/widgets/ImageView.h"

namespace engine {

class Label;

/// A picture to press, with an optional title that is drawn smaller if it would not fit.
///
/// Without a pressed picture the button grows while it is pressed, children and all; without a disabled picture it
/// turns grey. setPicture() changes the normal picture.
class Button : public ImageView {
 public:
  explicit Button(std::string normal = {}, std::string pressed = {}, std::string disabled = {});

  const std::string& getPressedPicture() const { return _pressedPicture; }
  /// How much it grows, as a fraction of its size.
  void setZoomScale(float zoom) { _zoomScale = zoom; }
  void setEnabled(bool enabled) override;

  /// The title starts out white, in the middle, and above the children of z-order 0.
  Label* setTitle(std::string text, std::string fontFile, float fontSize);
  /// Null before setTitle(). It may be moved, coloured and reworded; its scale is the button's business.
  Label* getTitle() const { return _title; }
  /// As drawn.
  float getTitleWidth() const;

  Button* clone() const { return static_cast<Button*>(Widget::clone()); }
  void setContentSize(Size size) override;
  void visit(Renderer& renderer, const DrawState& parent) override;

 protected:
  void onPressedChanged() override { showState(); }
  Widget* createBlank() const override { return create<Button>(); }
  void copyFrom(const Widget& model) override;

 private:
  void showState();
  float getTitleScale() const;
  void copyTitle(const Label& model);

  std::string _pressedPicture;
  std::string _disabledPicture;
  Label* _title = nullptr;
  float _zoomScale = 0.1f;
};

}  // namespace engine
