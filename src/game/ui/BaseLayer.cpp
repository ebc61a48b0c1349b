/*
 * Sets up what screens and popups share, and gives them one way back. The Back key goes through
 * onBackPressed(), which releases the back button, so key and button end in the same click; by
 * default that is goBack(), which replaces the layer or pops it.
 */
#include "game/ui/BaseLayer.h"

#include <limits>
#include <stdexcept>

#include "engine/widgets/Button.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/data/Milestones.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"
#include "game/ui/UIManager.h"

namespace {
constexpr std::uint8_t kPopupDimming = 220;
}

bool BaseLayer::init() {
  if (isPopup()) dimBackground(kPopupDimming);
  setName(getSceneName());
  // Must precede the calls below, which look for nodes that the layout brings.
  UIManager::_singleton->loadScene(getSceneName(), this);
  if (isPopup()) popIn();

  _backButton = findDescendant<engine::Button>("backButton");
  if (_backButton) _backButton->setOnClick([this] { goBack(); });
  engine::KeyListener keys;
  keys.onReleased = [this](engine::Key key) {
    // During the tutorial the key is left unhandled here, so that it goes on to the layer below.
    return key == engine::Key::Back && !Milestones::isTutorial() && onBackPressed();
  };
  addKeyListener(std::move(keys));
  return true;
}

bool BaseLayer::onBackPressed() {
  if (!_backButton || !_backButton->isVisible() || !_backButton->isEnabled()) return false;
  // A refusal still counts as handled, so the key does not reach the layer below.
  if (canBackButton()) _backButton->releaseUpEvent();
  return true;
}

engine::Button* BaseLayer::onClick(std::string_view buttonName, std::function<void()> action) const {
  auto* button = require<engine::Button>(buttonName);
  button->setOnClick(std::move(action));
  return button;
}

engine::TouchBlocker* BaseLayer::dimBackground(std::uint8_t opacity, std::function<bool(Vec2)> blocks) {
  setColor(engine::kBlack);
  setOpacity(opacity);
  auto* blocker = create<engine::TouchBlocker>(std::move(blocks));
  // The lowest z-order puts the blocker beneath the layer's own children, which it would otherwise
  // keep from being touched.
  addChild(blocker, std::numeric_limits<int>::min());
  return blocker;
}

void BaseLayer::popIn() {
  Node* content = findDescendant<Node>("popupNode");
  if (!content) content = findDescendant<Node>("parentNode");  // as the message popups call it
  if (content) ui::popIn(content);
}

void BaseLayer::throwMissingNode(std::string_view name) const {
  throw std::runtime_error(
      format("configs/scenes.json: \"%s\" has no suitable \"%s\"", getSceneName(), std::string(name).c_str()));
}

void BaseLayer::goBack() {
  ui::playClickSound();
  if (!canBackButton()) return;
  if (BaseLayer* back = getBackLayer()) {
    layers().replaceLayer(back);
  } else if (layers().getLayers().size() > 1) {
    // The last layer stays: with one on the stack nothing is popped.
    layers().popLayer();
  }
}
