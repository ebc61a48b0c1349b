#pragma once

#include "engine/widgets/Button.h"
#include "game/core/Prelude.h"

/// The standard button: it has a click sound, reports its clicks by name, and only one can be held at a time.
class BaseButton : public engine::Button {
 public:
  using Button::Button;

  void setText(std::string text, Color color, std::string fontName, float fontSize);
  /// Comes after setText().
  void setTextOutlineColor(Color color, int width);

  /// Empty for a silent click.
  void setClickSound(std::string path) { _clickSound = std::move(path); }
  void muteNextClick() { _muteNextClick = true; }
  void setClickAnalytics(bool reported) { _clickAnalytics = reported; }
  /// Off for buttons that are held together, such as run and jump.
  void setExclusiveTouch(bool exclusive) { _exclusiveTouch = exclusive; }

  /// Does nothing while the button is hidden or disabled.
  void releaseUpEvent() override;
  /// Runs the click's action alone, with no sound and no report.
  void click() { Button::releaseUpEvent(); }
  bool acceptsTouchAt(Vec2 location) const override;

 protected:
  void onHeldChanged(bool held) override;
  Widget* createBlank() const override { return create<BaseButton>(); }
  void copyFrom(const Widget& model) override;

 private:
  bool isExclusive() const { return _exclusiveTouch && swallowsTouches(); }
  void reportClick() const;

  static inline const BaseButton* _pressedButton = nullptr;  // every press ends, at the latest as its button leaves

  std::string _clickSound;
  bool _muteNextClick = false;
  bool _clickAnalytics = true;
  bool _exclusiveTouch = true;
};
