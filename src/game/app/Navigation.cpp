#include "game/ui/Navigation.h"

#include "game/core/SoundUtils.h"
#include "game/level/GameLayer.h"
#include "game/level/StageLauncher.h"
#include "game/menus/MainLayer.h"
#include "game/menus/map/SelectStageLayer.h"
#include "game/menus/options/RateLayer.h"
#include "game/menus/store/ShopLayer.h"
#include "game/services/Analytics.h"
#include "game/tutorial/GameLayerTutorial.h"
#include "game/tutorial/MenuSteps.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/LoadingLayer.h"

namespace navigation {
namespace {

/// Builds a shell, lets `open` choose its screen, and makes it the whole stack.
void openShell(const std::function<void(CommonLayer&)>& open) {
  auto* shell = create<CommonLayer>();
  open(*shell);
  layers().setLayer(shell);
}

/// Loads the current stage, then plays the scene that `newStage` makes.
void loadStage(std::function<GameLayer*()> newStage) {
  LoadingLayer::show(LoadingType::Game, [newStage = std::move(newStage)] {
    SoundUtils::stopMusic();
    launchStage(newStage);
  });
}

}  // namespace

BaseLayer* newHomeScreen() { return create<MainLayer>(); }

BaseLayer* newShopScreen() { return create<ShopLayer>(ShopLayer::kGoldTab); }

BaseLayer* newRatePopup(std::function<void()> onClosed) { return create<RateLayer>(std::move(onClosed)); }

void openHome() { layers().setLayer(create<CommonLayer>()); }

void openShop() {
  openShell([](CommonLayer& shell) { shell.goScene(newShopScreen()); });
}

BaseLayer* openStageMap() {
  auto* map = create<SelectStageLayer>(false);
  openShell([map](CommonLayer& shell) { shell.goScene(map); });
  return map;
}

void openStageMapAt(int zone, int stage) {
  static_cast<SelectStageLayer*>(openStageMap())->gotoStage(zone, stage, false);
}

void startStage() { loadStage(create<GameLayer>); }

void startTutorial() {
  loadStage([] {
    Analytics::Event::beginTutorial();
    return create<GameLayerTutorial>();
  });
}

void showItemSlotLesson() { layers().pushLayer(create<GameTutorialStep12>(), false); }

bool isItemSlotLessonOnTop() { return dynamic_cast<GameTutorialStep12*>(layers().getTopLayer()) != nullptr; }

void showShopLesson(BaseLayer* shop) {
  auto* step = create<GameTutorialStep13>();
  // The lesson can point at the shop's button at once: it already stands where it will be drawn.
  step->initWithShopLayer(shop);
  layers().pushLayer(step, false);
}

void showPlayLesson() { layers().pushLayer(create<GameTutorialStep15>(), false); }

}  // namespace navigation
