#include "game/app/GameApplication.h"

#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/files/Settings.h"
#include "engine/scene/Director.h"
#include "game/app/StartLayer.h"
#include "game/core/SearchPaths.h"
#include "game/data/SaveManager.h"
#include "game/level/GameLayer.h"
#include "game/services/Ads.h"
#include "game/services/Analytics.h"
#include "game/services/DeviceServices.h"
#include "game/services/FireUtils.h"
#include "game/ui/LayerManager.h"
#include "game/ui/UIElement.h"

namespace {

constexpr int kDepthBits = 24;
constexpr float kWideAspect = 1.8f;  // a wider screen shows more to the sides, a narrower one more above

void configure(engine::View& view) {
  using engine::ResolutionPolicy;
  const Size frame = view.getFrameSize();
  const bool wide = frame.width / frame.height > kWideAspect;
  view.setName("MossGlider");
  view.setDesignResolution(UIElement::kCanvas, wide ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth);
}

void startServices() {
  FireUtils::init();
  pelmora::common::init();
  pelmora::admob::init();
  Analytics::init();
}

/// What the disk refused may go now: a game in the background can be ended without another word.
void storeWhatWaits() {
  // Until the start-up data has loaded, the worker may be using the save.
  if (StartLayer::hasLoadedData()) {
    SaveManager::_singleton->storeWaiting();
  } else {
    engine::settings::storeUnsaved();
  }
}

}  // namespace

std::unique_ptr<engine::Application> engine::createApplication() { return std::make_unique<GameApplication>(); }

engine::ContextAttributes GameApplication::getContextAttributes() const { return {.depth = kDepthBits}; }

bool GameApplication::onLaunch() {
  auto& director = engine::Director::get();
  configure(director.getView());
  addAssetSearchPaths(director.getView());
  startServices();

  auto* scene = create<engine::Scene>();
  layers().setScene(scene);
  layers().setLayer(create<StartLayer>());
  director.runScene(scene);
  engine::platform::setKeepScreenOn(true);
  return true;
}

void GameApplication::onResize(Size drawnPixels) { followDrawnSize(engine::Director::get().getView(), drawnPixels); }

void GameApplication::onBackground() {
  storeWhatWaits();
  engine::Director::get().stopAnimation();
  // Held rather than paused, so that what the game had paused itself stays paused on the way back.
  engine::audio::setSuspended(true);
  Analytics::pause();
}

void GameApplication::onForeground() {
  engine::Director::get().startAnimation();
  engine::audio::setSuspended(false);
  Analytics::resume();
}

// A stage left for another window waits for the player. The menus have no clock to stop.
void GameApplication::onFocusLost() { GameLayer::setPlayerAway(true); }

void GameApplication::onFocusGained() { GameLayer::setPlayerAway(false); }

// No worker runs now, so the save is free whatever the title had loaded.
void GameApplication::onEnd() { SaveManager::_singleton->storeWaiting(); }
