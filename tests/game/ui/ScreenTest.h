#pragma once

#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/Widget.h"
#include "game/app/StartLayer.h"
#include "game/data/Milestones.h"
#include "game/ui/LayerManager.h"
#include "support/GameTest.h"

/// A screen that is only what a test says it is.
class PlainLayer : public BaseLayer {
 public:
  explicit PlainLayer(const char* name, bool popup = false) : _sceneName(name), _popup(popup) {}

  const char* getSceneName() const override { return _sceneName; }
  bool isPopup() const override { return _popup; }
  bool canBackButton() const override { return mayGoBack; }
  BaseLayer* getBackLayer() override { return backName ? create<PlainLayer>(backName) : nullptr; }

  bool mayGoBack = true;
  const char* backName = nullptr;

 private:
  const char* _sceneName;
  bool _popup;
};

/// An empty layer stack, with the game's data loaded and the tutorial behind the player.
class ScreenTest : public GameTest {
 protected:
  ScreenTest() {
    StartLayer::initConfig();
    engine::SpriteFrameCache::get().addSheet("common.plist");
    Milestones::setTutorialLevel(Milestones::kFinished);
    layers().setScene(scene());
  }

  /// The scene names, bottom first, with a star after each layer that is frozen.
  static std::string stack() {
    std::string names;
    for (const BaseLayer* layer : layers().getLayers()) {
      names += std::string(names.empty() ? "" : " ") + layer->getSceneName() + (layer->isRunning() ? "" : "*");
    }
    return names;
  }

  static void tapWidget(std::string_view name) {
    tap(engine::findTapPoint(*layers().getTopLayer()->require<engine::Widget>(name)).value());
  }

  static void pressBack() {
    director().getInput().postKey(engine::Key::Back, true);
    director().getInput().postKey(engine::Key::Back, false);
    run();
  }
};
