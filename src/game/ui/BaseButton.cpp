/*
 * Adds sound, reporting and exclusive holding to the engine's button. A release plays the sound,
 * reports the click and then runs the action, while holding is tracked in one pointer that the
 * buttons of this type share.
 */
#include "game/ui/BaseButton.h"

#include "engine/text/Label.h"
#include "game/core/SoundUtils.h"
#include "game/services/Analytics.h"
#include "game/ui/BaseLayer.h"
#include "game/ui/LayerManager.h"

void BaseButton::setText(std::string text, Color color, std::string fontName, float fontSize) {
  setTitle(std::move(text), std::move(fontName), fontSize)->setTextColor(color);
}

void BaseButton::setTextOutlineColor(Color color, int width) {
  if (getTitle()) getTitle()->setOutline(color.withAlpha(engine::kWhite.a), static_cast<float>(width));
}

void BaseButton::releaseUpEvent() {
  if (!isVisible() || !isEnabled()) return;
  // The mute is used up by this check, and stays set if the button has no sound to play.
  if (!_clickSound.empty() && !std::exchange(_muteNextClick, false)) SoundUtils::playSound(_clickSound);
  // Reported before the action, which may change the top layer that the report names.
  reportClick();
  click();
}

bool BaseButton::acceptsTouchAt(Vec2 location) const {
  // While one exclusive button is held, no exclusive button takes a new touch.
  return !(isExclusive() && _pressedButton) && Button::acceptsTouchAt(location);
}

void BaseButton::onHeldChanged(bool held) {
  if (held && isExclusive()) _pressedButton = this;
  if (!held && _pressedButton == this) _pressedButton = nullptr;
}

void BaseButton::copyFrom(const Widget& model) {
  Button::copyFrom(model);
  const auto& button = static_cast<const BaseButton&>(model);
  _clickSound = button._clickSound;
  _muteNextClick = button._muteNextClick;
  _clickAnalytics = button._clickAnalytics;
}

void BaseButton::reportClick() const {
  const BaseLayer* top = layers().getTopLayer();
  if (!_clickAnalytics || getName().empty() || !top) return;
  Analytics::Event::clickButton(format("%s_%s", top->getSceneName(), getName().c_str()));
}
