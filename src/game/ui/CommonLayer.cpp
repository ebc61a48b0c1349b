#include "game/ui/CommonLayer.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/core/SoundUtils.h"
#include "game/data/Commons.h"
#include "game/ui/BaseButton.h"
#include "game/ui/Navigation.h"
#include "game/ui/UIHomeBackground.h"

namespace {
constexpr const char* kRereadKey = "reread";
constexpr float kRereadSeconds = 1;
}  // namespace

bool CommonLayer::init() {
  _instance = this;
  _shown = this;
  BaseLayer::init();
  _homeBackground = create<UIHomeBackground>();
  addChild(_homeBackground, -1);
  _sceneNode = require("sceneNode");
  _currenciesNode = require("currenciesNode");

  showBalances();
  wireCounter("btnAddGold", "gold_bg");
  wireCounter("btnAddGem", "gem_bg");
  // A layout may leave it out, which leaves the Back key nothing to press.
  if (_backButton) _backButton->setOnClick([this] { leaveScreen(); });

  goScene(navigation::newHomeScreen());
  SoundUtils::playMusic("BG/BGM_menu.mp3", true);
  return true;
}

void CommonLayer::goScene(BaseLayer* screen) {
  if (!screen) return;
  _sceneNode->removeAllChildren();
  _screen = screen;
  _sceneNode->addChild(screen);
  // The home screen has nowhere to go back to, and brings a background of its own.
  const bool isHome = screen->getName() == "Main";
  if (_backButton) _backButton->setVisible(!isHome);
  _homeBackground->setVisible(!isHome);
}

void CommonLayer::wireCounter(std::string_view buttonName, std::string_view backgroundName) {
  auto* button = require<BaseButton>(buttonName);
  button->setOnClick([this] { goScene(navigation::newShopScreen()); });
  require<engine::Widget>(backgroundName)->setOnClick([button] { button->click(); });
}

void CommonLayer::showAmount(std::string_view labelName, std::optional<int> amount) {
  auto* label = _currenciesNode->getChild<engine::Label>(labelName);
  if (label) label->setText(amount ? std::to_string(*amount) : "");
  // A read of a save that another program holds gives up at once, after the first: a try costs little.
  if (!amount) scheduleOnce(kRereadKey, kRereadSeconds, [this] { showBalances(); });
}

void CommonLayer::showBalances() {
  updateGoldText(Commons::getBalance(SaveKey::Gold));
  updateGemText(Commons::getBalance(SaveKey::Gem));
}

void CommonLayer::leaveScreen() {
  if (_screen && _screen->canBackButton()) goScene(_screen->getBackLayer());
}

void CommonLayer::retire() const {
  // The next shell may have been built before this one goes.
  if (_instance != this) return;
  _instance = nullptr;
  _shown = nullptr;
}
