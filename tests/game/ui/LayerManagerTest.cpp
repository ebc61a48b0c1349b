/*
 * Drives the layer manager through its stack operations, its sliding transitions and the Back key,
 * comparing the whole stack as text after each. In that text a star marks a frozen layer. Slides
 * are the case to watch: the stack changes only when the slide has arrived, not when it is asked
 * for.
 */
#include "ScreenTest.h"
#include "game/ui/TransitionSlide.h"
#include "game/ui/UIManager.h"

namespace {

using LayerManagerTest = ScreenTest;

PlainLayer* layer(const char* name, bool popup = false) { return create<PlainLayer>(name, popup); }

TEST_F(LayerManagerTest, KeepsTheStackAndTheSceneInStep) {
  LayerManager& manager = layers();
  // The steps run in order on one manager, so each expectation builds on the one before, and a
  // step added in the middle shifts all that follow. A null layer, a layer already on the stack
  // and a popToLayer() to a stranger change nothing. A freezing push stops only the layer that was
  // on top: in "A* C D* E", C still runs.
  const std::pair<std::function<void()>, const char*> steps[] = {
      {[&] { manager.popLayer(); }, ""},
      {[&] { manager.setLayer(layer("A")); }, "A"},
      {[&] { manager.setLayer(nullptr); }, "A"},
      {[&] { manager.pushLayer(layer("B"), true); }, "A* B"},
      {[&] { manager.pushLayer(manager.getLayerByName("A"), true); }, "A* B"},
      {[&] { manager.replaceLayer(layer("C")); }, "A* C"},
      {[&] { manager.pushLayer(layer("D"), false); }, "A* C D"},
      {[&] { manager.pushLayer(layer("E"), true); }, "A* C D* E"},
      {[&] { manager.popLayer(); }, "A* C D"},
      {[&] { manager.popToLayer(layer("X")); }, "A* C D"},
      {[&] { manager.popToLayer(manager.getLayerByName("A")); }, "A"},
      {[&] { manager.pushLayer(layer("B"), true), manager.setLayer(layer("F")); }, "F"},
  };
  for (const auto& [step, expected] : steps) {
    step();
    run();
    EXPECT_EQ(stack(), expected);
    // A removed layer must leave the scene too, and a refused one must never enter it.
    EXPECT_EQ(scene()->getChildren().size(), manager.getLayers().size());
  }
}

TEST_F(LayerManagerTest, ASlideFinishesTheChangeWhenItArrives) {
  using Direction = TransitionSlide::Direction;
  layers().setLayer(layer("A"));
  BaseLayer* next = layer("B");
  layers().setLayer(next, TransitionSlide::init(0.5f, Direction::DownIntoPlace));
  // The new layer starts one screen height up, while A is still the only one on the stack.
  EXPECT_EQ(next->getPosition().y, 720);
  EXPECT_EQ(stack(), "A");
  runSeconds(0.6f);
  EXPECT_NEAR(next->getPosition().y, 0, 0.01);
  EXPECT_EQ(stack(), "B");

  layers().pushLayer(layer("C"), true);
  layers().popLayer(TransitionSlide::init(0.5f, Direction::UpAndAway));
  // Until C has slid away it remains on the stack, and B under it remains frozen.
  EXPECT_EQ(stack(), "B* C");
  runSeconds(0.6f);
  EXPECT_EQ(stack(), "B");
}

TEST_F(LayerManagerTest, TheBackKeyGoesToTheTopMostLayerThatTakesIt) {
  // Only Closable gets a back button in this layout; Root and Mute have no entry.
  writeAsset("configs/scenes.json", R"([{"name": "Closable", "elements": [{"name": "backButton", "type": 1}]}])");
  UIManager::_singleton->unload();
  UIManager::_singleton->load();
  const struct {
    const char* what;
    std::function<void(PlainLayer&)> arrange;
    const char* stack;
  } cases[] = {
      {"closes", [](PlainLayer&) {}, "Root"},
      {"leads to its back layer", [](PlainLayer& l) { l.backName = "Next"; }, "Root Next"},
      {"refuses", [](PlainLayer& l) { l.mayGoBack = false; }, "Root Closable"},
      {"hidden button", [](PlainLayer& l) { l.require("backButton")->setVisible(false); }, "Root Closable"},
      {"the only layer stays", [](PlainLayer&) { layers().setLayer(layer("Closable")); }, "Closable"},
      {"passed down", [](PlainLayer&) { layers().pushLayer(layer("Mute"), false); }, "Root Closable"},
      {"not to a frozen layer", [](PlainLayer&) { layers().pushLayer(layer("Mute"), true); }, "Root Closable* Mute"},
      {"tutorial", [](PlainLayer&) { Milestones::setTutorialLevel(Milestones::kItemsBought); }, "Root Closable"},
  };
  // Where the key is refused, the stack stays as arranged. A frozen Closable does not take it, so
  // Mute stays on top; with Closable running below, Mute goes. A back layer takes Closable's
  // place, giving "Root Next".
  for (const auto& c : cases) {
    layers().setLayer(layer("Root"));
    PlainLayer* closable = layer("Closable", true);
    layers().pushLayer(closable, false);
    // The arrangement may replace the whole stack, so `closable` must not be used after it.
    c.arrange(*closable);
    pressBack();
    EXPECT_EQ(stack(), c.stack) << c.what;
  }
}

}  // namespace
