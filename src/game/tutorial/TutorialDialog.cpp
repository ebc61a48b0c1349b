/*
 * Supplies the parts that tutorial steps are put together from. The init sets up the veil, the
 * Back key and the skip button, and a step then adds its bubble, finger or button copies on top.
 * It does not call BaseLayer::init(), so no layout is loaded here, and Back reaches
 * onBackPressed() during the tutorial too. Closing goes through hideDialog(), which acts only on
 * the top layer, so close() keeps trying while another layer covers the step.
 */
#include "game/tutorial/TutorialDialog.h"

#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/TouchBlocker.h"
#include "game/data/Texts.h"
#include "game/tutorial/GameTutorialSkipDialog.h"
#include "game/ui/BaseButton.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Style.h"
#include "game/ui/UIElement.h"

namespace {
constexpr std::uint8_t kDimming = 120;

constexpr Vec2 kSkipPosition{1150, 545};
constexpr float kSkipLeftX = 130;
constexpr float kSkipFontSize = 30;
constexpr int kSkipZOrder = 10;

constexpr int kPointerZOrder = 100;
constexpr float kTextSize = 25;
constexpr float kTextWidth = 500;
constexpr float kFingerBob = 30;
constexpr float kFingerBobSeconds = 0.3f;
constexpr float kHalfTurn = 180;
}  // namespace

bool TutorialDialog::init() {
  setName(getSceneName());
  // The blocker asks blocksAt() through the lambda, so a step may still change _blocking after
  // this.
  dimBackground(kDimming, [this](Vec2 location) { return blocksAt(location); })->setOnBlocked([this] {
    onTouchBlocked();
  });
  engine::KeyListener keys;
  keys.onReleased = [this](engine::Key key) { return key == engine::Key::Back && onBackPressed(); };
  addKeyListener(std::move(keys));
  addSkipButton();
  return true;
}

void TutorialDialog::addSkipButton() {
  auto* button = create<BaseButton>("tutorial_skip_btn_2");
  button->setText(localized("skip_caps"), engine::kBlack, ui::kFont, kSkipFontSize);
  button->setPosition(kSkipPosition + Vec2{getCanvasOffset().x, 0});
  button->setOnClick([] {
    ui::playClickSound();
    layers().pushLayer(create<GameTutorialSkipDialog>(), true);
  });
  addChild(button, kSkipZOrder, "skipButton");
  _skipButton = button;
}

void TutorialDialog::moveSkipButtonLeft() { _skipButton->setPositionX(kSkipLeftX + getCanvasOffset().x); }

void TutorialDialog::hideDialog() {
  if (layers().getTopLayer() != this) return;
  _blocking = false;
  layers().popLayer();
}

void TutorialDialog::close() {
  hideDialog();
  // Still being here means that another layer is on top; the timer repeats the attempt until this
  // one is uncovered.
  if (!isRemoved()) schedule("close", 0, [this] { hideDialog(); });
}

void TutorialDialog::closeAfter(float seconds) {
  runAction(act::after(seconds, [this] { close(); }));
}

void TutorialDialog::addBubble(const std::string& textKey, Vec2 position) {
  Node* bubble = create<engine::Sprite>("talk_tuto");
  bubble->setPosition(position);
  addChild(bubble, kPointerZOrder, "bubble");

  auto* text = create<engine::Label>(localized(textKey), ui::kFont, kTextSize);
  text->setTextArea({kTextWidth, 0});
  text->setAlignment(engine::TextAlign::Center);
  text->setTextColor(engine::kBlack);
  text->setPosition(position);
  addChild(text, kPointerZOrder, textKey);
}

void TutorialDialog::addFinger(Vec2 position, Pointing pointing) {
  Node* finger = create<engine::Sprite>("talk_tuto0");
  finger->setPosition(position);
  if (pointing == Pointing::Up) finger->setRotation(kHalfTurn);
  // A finger pointing down dips by 30 and returns, one pointing up rises by 30 and returns, so a
  // round of 0.6 seconds ends where it began.
  const Vec2 poke{0, pointing == Pointing::Up ? kFingerBob : -kFingerBob};
  finger->runAction(act::forever(act::sequence(act::moveBy(kFingerBobSeconds, poke, ease::sineIn),
                                               act::moveBy(kFingerBobSeconds, -poke, ease::sineIn))));
  addChild(finger, kPointerZOrder, "finger");
}

engine::Button* TutorialDialog::addCopy(const engine::Button& original) {
  engine::Button* copy = original.clone();
  copy->setPosition(original.getWorldPosition());
  // Z-order 0 is above the touch blocker, which has the lowest there is, and below the skip button
  // and the finger.
  addChild(copy, 0, original.getName());
  return copy;
}

// A window 200 wider than the canvas gives an x of 100, which keeps a position at the same
// distance from the middle.
Vec2 TutorialDialog::getCanvasOffset() { return engine::winSize().center() - UIElement::kCanvas.center(); }
