/*
 * Builds the loading screen around a Loading node, which does the work as a child of the layer.
 * The node starts by itself when it is ticked, and a timer of the layer copies its progress to the
 * bar. The completion is passed through to that node untouched.
 */
#include "game/ui/LoadingLayer.h"

#include "engine/base/Random.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/text/Label.h"
#include "game/components/SpineManager.h"
#include "game/data/Texts.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Loading.h"
#include "game/ui/Style.h"
#include "game/ui/UILoadingBackground.h"

namespace {

constexpr int kRunnerCount = 5;
constexpr float kRunnerTimeScale = 1.3f;
constexpr Vec2 kRunnerOffset{0, 30};
constexpr Vec2 kCaptionOffset{0, -45};
constexpr float kCaptionFontSize = 30;

}  // namespace

void LoadingLayer::show(LoadingType type, std::function<void()> completion) {
  layers().setLayer(create<LoadingLayer>(type, std::move(completion)));
}

bool LoadingLayer::init(LoadingType type, std::function<void()> completion) {
  BaseLayer::init();
  const Vec2 middle = getContentSize().center();
  // The negative z-order keeps the background beneath the bar and the runner.
  addChild(create<UILoadingBackground>(), -1);
  createChild<engine::Sprite>("loading_bar_bg")->setPosition(middle);
  auto* bar = createChild<engine::ProgressBar>("loading_bar");
  bar->setPosition(middle);
  addRunner();
  createChild<engine::Label>(localized("loading"), ui::kFont, kCaptionFontSize)->setPosition(middle + kCaptionOffset);

  const Loading* loading = createChild<Loading>(type, std::move(completion));
  // An interval of 0 polls on every tick. The raw pointers are to children of this layer, whose
  // own timer this is.
  schedule("updateLoadingBar", 0, [bar, loading] { bar->setProgress(loading->getProgress()); });
  return true;
}

void LoadingLayer::addRunner() {
  // The node keeps its own hold on its skeleton and atlas, so the purge of the caches does not touch it.
  const std::string name = format("loading_character%d", engine::random::between(1, kRunnerCount));
  // The runner is mere decoration: if its skeleton can't be made, the screen goes without it.
  SpineNode* runner = SpineManager::_singleton->newAnim(name);
  if (!runner) return;
  if (auto* run = runner->setAnimation(0, "move", true)) run->setTimeScale(kRunnerTimeScale);
  runner->setPosition(getContentSize().center() + kRunnerOffset);
  addChild(runner);
}
