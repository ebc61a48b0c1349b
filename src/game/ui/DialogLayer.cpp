/*
 * Fills one layout that has three buttons and shows those that fit: yes and no when there is an
 * onYes, OK otherwise. The buttons share a click that closes the popup and then runs the answer,
 * if there is one.
 */
#include "game/ui/DialogLayer.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RichText.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"

namespace {
constexpr float kMessageWidth = 470;
}

bool DialogLayer::init(const std::string& text, std::function<void()> onYes, std::function<void()> onNo, bool rich) {
  BaseLayer::init();
  showMessage(text, rich);
  // Read before onYes is moved from below.
  const bool asks = onYes != nullptr;
  offer("yesButton", asks, std::move(onYes));
  offer("noButton", asks, std::move(onNo));
  offer("okButton", !asks, {});
  return true;
}

bool DialogLayer::onBackPressed() {
  require<engine::Button>(require("noButton")->isVisible() ? "noButton" : "okButton")->releaseUpEvent();
  return true;
}

void DialogLayer::showMessage(const std::string& text, bool rich) {
  auto* message = require<engine::Label>("msgText");
  message->setTextArea({kMessageWidth, 0});
  message->setAlignment(engine::TextAlign::Center);
  message->setText(text);
  if (!rich) return;
  // The hidden label still lends its font, size, colour and position to the rich text.
  message->setVisible(false);
  const engine::TextStyle style{message->getFontFile(), message->getFontSize(), message->getTextColor()};
  message->getParent()->createChild<engine::RichText>(text, style, kMessageWidth)->setPosition(message->getPosition());
}

void DialogLayer::offer(std::string_view buttonName, bool shown, std::function<void()> answer) {
  onClick(buttonName, [answer = std::move(answer)] {
    // popLayer() removes whatever is on top, so in the reverse order a popup pushed by the answer
    // would go in place of this one.
    layers().popLayer();
    if (answer) answer();
  })->setVisible(shown);
}
