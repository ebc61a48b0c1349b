#include "game/tutorial/BagSteps.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/core/BroadcastEvent.h"
#include "game/level/GameLayer.h"
#include "game/ui/LayerManager.h"

namespace {
constexpr Vec2 kBagBubble{-409, -77};
constexpr Vec2 kFirstItem{112, -42};  // from the bag, once the bar is open
constexpr Vec2 kItemBubble{-482, -131};
constexpr Vec2 kFinger{-8, 95};
constexpr float kItemHintDelay = 0.3f;  // the bar slides open meanwhile

const engine::Button& bagButton() { return *GameLayer::find()->require<engine::Button>("bagBtn"); }

void showItemHint() {
  // A quick player has closed the bar already, and nothing would take the hint away.
  if (GameLayer::find()->isItemBarOpen()) layers().pushLayer(create<GameTutorialStep17>(), false);
}
}  // namespace

bool GameTutorialStep16::init() {
  TutorialDialog::init();
  _blocking = false;
  moveSkipButtonLeft();
  engine::Button* bag = addCopy(bagButton());
  // The click that follows is the bag's own, and opens the bar.
  bag->setOnTouch([this](engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended) return;
    hideDialog();
    GameLayer::find()->runAction(act::after(kItemHintDelay, showItemHint));
  });
  addBubble("text_tutorial_16", bag->getPosition() + kBagBubble);
  addFinger(bag->getPosition() + kFinger);
  return true;
}

bool GameTutorialStep17::init() {
  TutorialDialog::init();
  _blocking = false;
  setOpacity(0);
  moveSkipButtonLeft();
  const Vec2 item = bagButton().getWorldPosition() + kFirstItem;
  addBubble("text_tutorial_17", item + kItemBubble);
  addFinger(item + kFinger);
  BroadcastEvent::getInstance()->addListener(
      events::kResumeGame, [this](const std::string&, const Value&) { close(); }, this);
  return true;
}

void GameTutorialStep17::stopListening() { BroadcastEvent::getInstance()->removeListener(this); }
