/*
 * Shows a poster with a countdown over a frozen scene and reports, when it goes, whether it was
 * watched to the end. init() suspends the scene, blocks input, builds the poster and starts a
 * sequence that counts down, marks the card as watched, waits a moment and removes it. The close
 * button and the Back key remove it sooner. Whichever way it goes, onRemoved() wakes the scene and
 * makes the report.
 */
#include "sdk/java/AdCard.h"

#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/files/Files.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/TouchBlocker.h"
#include "sdk/FlatJson.h"
#include "sdk/device/Device.h"
#include "sdk/java/Overlay.h"

namespace sdk::java {
namespace {

using namespace engine;

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;
constexpr float kThanksSeconds = 0.8f;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 0.9f;

// From the poster's middle; content/ad_cards.py draws the places for them.
constexpr Vec2 kBarPosition{-56, -232};
constexpr Vec2 kSecondsPosition{368, -212};
constexpr Vec2 kCaptionPosition{-56, -186};
constexpr Vec2 kClosePosition{462, 286};

constexpr Color kShade{24, 16, 44, 225};
constexpr Color kInk = Color::fromRgb(0x5a2d14);
constexpr float kCaptionSize = 30;
constexpr float kSecondsSize = 50;
constexpr float kSecondsOutline = 4;

Value loadTexts() {
  const auto fileOf = [](const std::string& code) { return "languages/values-" + code + "/ad_card.json"; };
  // A language counts only if it has this very file: "en" needs
  // "languages/values-en/ad_card.json".
  const auto has = [&fileOf](const std::string& code) { return files::exists(fileOf(code)); };
  return readFlatJson(fileOf(device::chooseLanguage(has)));
}

}  // namespace

bool AdCard::init(Kind kind, std::function<void(bool)> onClosed) {
  _onClosed = std::move(onClosed);
  setName("adCard");
  freezeScene();
  blockInput();

  const bool rewarded = kind == Kind::Rewarded;
  const Value texts = loadTexts();
  auto* poster = createChild<Node>();
  poster->setPosition({winSize().width / 2, winSize().height / 2});
  poster->createChild<Sprite>("images/ad_poster.png");
  addCountdown(*poster, texts[rewarded ? "watch" : "wait"].asString());
  addCloseButton(*poster);
  poster->setScale(kPopScale);
  poster->runAction(act::scaleTo(kPopSeconds, 1));

  const float seconds = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  // The number starts as empty text, so it is filled here rather than left to the first step of
  // the tween.
  showProgress(0, seconds);
  // Left alone, a rewarded card stays for 5 + 0.8 = 5.8 seconds and an interstitial for 3 + 0.8 =
  // 3.8. The steps run after init() has returned, so they hold copies of the texts and the
  // seconds.
  runAction(act::sequence(act::tween(seconds, [=, this](float progress) { showProgress(progress, seconds); }),
                          act::call([=, this] { finish(texts[rewarded ? "earned" : "thanks"].asString()); }),
                          act::delay(kThanksSeconds), act::removeSelf()));
  return true;
}

void AdCard::onRemoved() {
  for (Node* node : std::exchange(_frozen, {})) node->setSuspended(false);
  // The report comes after the nodes are awake again, so its receiver finds the scene running.
  _onClosed(_watched);
}

void AdCard::freezeScene() {
  if (const Scene* scene = Director::get().getScene()) _frozen = scene->getChildren();
  // Nodes that were suspended already are dropped from the list; otherwise onRemoved() would wake
  // what this card never put to sleep.
  std::erase_if(_frozen, [](const Node* node) { return node->isSuspended(); });
  for (Node* node : _frozen) node->setSuspended(true);
}

void AdCard::blockInput() {
  createChild<ColorLayer>(kShade);
  createChild<TouchBlocker>();
  // Both handlers return true for every key, but only Back does something, and it does so on
  // release.
  addKeyListener({.onPressed = [](Key) { return true; },
                  .onReleased =
                      [this](Key key) {
                        if (key == Key::Back) removeFromParent();
                        return true;
                      }});
}

void AdCard::addCountdown(Node& poster, const std::string& caption) {
  _bar = poster.createChild<ProgressBar>("images/ad_bar.png");
  _bar->setPosition(kBarPosition);
  _caption = poster.createChild<Label>(caption, kOverlayFont, kCaptionSize);
  _caption->setTextColor(kInk);
  _caption->setPosition(kCaptionPosition);
  _secondsLeft = poster.createChild<Label>("", kOverlayFont, kSecondsSize);
  _secondsLeft->setOutline(kInk, kSecondsOutline);
  _secondsLeft->setPosition(kSecondsPosition);
}

void AdCard::addCloseButton(Node& poster) {
  auto* face = create<Sprite>("images/ad_close.png");
  const Size size = face->getContentSize();
  face->setPosition({size.width / 2, size.height / 2});
  auto* button = poster.createChild<Widget>(size);
  button->setName("adClose");
  button->setPosition(kClosePosition);
  button->addChild(face);
  // Only the face shrinks under the finger; the button keeps its size, and with it the area that
  // takes the touch.
  button->setOnTouch([=](TouchPhase) { face->setScale(button->isPressed() ? kPopScale : 1); });
  button->setOnClick([this] { removeFromParent(); });
}

void AdCard::showProgress(float progress, float seconds) {
  _bar->setProgress(progress);
  // Rounding up keeps the number above zero until the time is over: halfway through 5 seconds, 2.5
  // shows as 3.
  _secondsLeft->setText(std::to_string(static_cast<int>(std::ceil(seconds * (1 - progress)))));
}

void AdCard::finish(const std::string& caption) {
  // Set before the closing delay, so a player who closes the card during the thanks has still
  // watched it.
  _watched = true;
  _caption->setText(caption);
  _secondsLeft->setVisible(false);
  // The picture takes the place of the number, which has just been hidden.
  _secondsLeft->getParent()->createChild<Sprite>("images/ad_done.png")->setPosition(kSecondsPosition);
}

}  // namespace sdk::java
