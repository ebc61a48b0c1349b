/*
 * Leads the player through the menus, from the result popup to the second stage. Apart from the
 * spotlight step, the steps lay a copy of a real button above the veil and point a finger at it,
 * so the click lands on the copy while the screen beneath stays blocked. Steps 11 and 15 look for
 * their button in the top layer, so they must be created before they are pushed themselves. The
 * shop step pushes the next one, and the last marks the tutorial finished and launches the stage.
 */
#include "game/tutorial/MenuSteps.h"

#include "engine/nodes/ClippingNode.h"
#include "engine/widgets/Button.h"
#include "game/core/SoundUtils.h"
#include "game/data/Milestones.h"
#include "game/level/StageLauncher.h"
#include "game/menus/map/SelectStageLayer.h"
#include "game/menus/store/ShopLayer.h"
#include "game/services/Analytics.h"
#include "game/tutorial/GameLayerTutorial2.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"

namespace {
constexpr Rect kSpotlight{390, 128, 500, 100};
constexpr Color kDarkness = engine::kBlack.withAlpha(180);

// From the middle of what each step points at.
constexpr Vec2 kNextFinger{0, 120};
constexpr Vec2 kSlotsBubble{151, 314};
constexpr Vec2 kSlotsFinger{-8, 117};
constexpr Vec2 kBuyBubble{315, 289};
constexpr Vec2 kBuyFinger{-8, 95};
constexpr Vec2 kBackFinger{-8, -110};
constexpr Vec2 kPlayFinger{-8, 110};

const engine::Button& buttonOnTop(std::string_view name) {
  return *layers().getTopLayer()->require<engine::Button>(name);
}

void returnToMap() {
  // This also takes the step whose button was clicked off the stack, so nothing after it may use
  // that step.
  layers().popToLayer(CommonLayer::_instance);
  auto* map = create<SelectStageLayer>(false);
  CommonLayer::_instance->goScene(map);
  map->gotoStage(GameLayerTutorial2::kZone, GameLayerTutorial2::kStage, false);
}

void playSecondStage() {
  LoadingLayer::show(LoadingType::Game, [] {
    Analytics::Event::completeTutorial();
    Milestones::setTutorialLevel(Milestones::kFinished);
    SoundUtils::stopMusic();
    launchStage(create<GameLayerTutorial2>);
  });
}
}  // namespace

bool GameTutorialStep11::init() {
  TutorialDialog::init();
  addFinger(addCopy(buttonOnTop("btnNext"))->getPosition() + kNextFinger);
  return true;
}

bool GameTutorialStep12::init() {
  TutorialDialog::init();
  // The base veil would darken the spotlight too, so it is cleared and the clipped layer below
  // does the darkening.
  setOpacity(0);
  moveSkipButtonLeft();
  // In a window the size of the canvas the corner is (390, 128), the middle (640, 178), the bubble
  // at (791, 492) and the finger at (632, 295).
  const Vec2 corner = Vec2{kSpotlight.x, kSpotlight.y} + getCanvasOffset();
  const Size size{kSpotlight.width, kSpotlight.height};
  _spotlight = Rect::at(corner, size);

  Node* hole = create<engine::ColorLayer>(engine::kWhite, size);
  hole->setPosition(corner);
  auto* darkness = createChild<engine::ClippingNode>(hole);
  darkness->setInverted(true);
  darkness->createChild<engine::ColorLayer>(kDarkness);

  addBubble("text_tutorial_12", corner + size.center() + kSlotsBubble);
  addFinger(corner + size.center() + kSlotsFinger);
  return true;
}

bool GameTutorialStep13::init() {
  TutorialDialog::init();
  moveSkipButtonLeft();
  return true;
}

void GameTutorialStep13::initWithShopLayer(BaseLayer* layer) {
  auto* shop = dynamic_cast<ShopLayer*>(layer);
  if (!shop || !shop->_tutorialBuyButton) return;
  // Switched before copying, since addCopy() reads the button's position at that moment.
  shop->selectTab(ShopLayer::kItemsTab);
  engine::Button* buy = addCopy(*shop->_tutorialBuyButton);
  // The click that follows is the shop's own, and buys the pack.
  buy->setOnTouch([this](engine::TouchPhase phase) {
    if (phase != engine::TouchPhase::Ended) return;
    // Must come before the push: hideDialog() pops the step only while it is the top layer.
    hideDialog();
    Milestones::setTutorialLevel(Milestones::kItemsBought);
    layers().pushLayer(create<GameTutorialStep14>(), false);
  });
  addBubble("text_tutorial_13", buy->getPosition() + kBuyBubble);
  addFinger(buy->getPosition() + kBuyFinger);
}

bool GameTutorialStep14::init() {
  TutorialDialog::init();
  // Without a back button to copy, the skip button is the way out.
  const auto* shell = CommonLayer::_instance;
  const auto* original = shell ? shell->findDescendant<engine::Button>("backButton") : nullptr;
  if (!original) return true;
  engine::Button* back = addCopy(*original);
  back->setOnClick(returnToMap);
  addFinger(back->getPosition() + kBackFinger, Pointing::Up);
  return true;
}

bool GameTutorialStep15::init() {
  TutorialDialog::init();
  engine::Button* play = addCopy(buttonOnTop("btnPlay"));
  play->setOnClick(playSecondStage);
  addFinger(play->getPosition() + kPlayFinger);
  return true;
}
