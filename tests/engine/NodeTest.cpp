/*
 * Checks the life of nodes and components, transforms, drawing order and the size of the view. A
 * Witness component logs each call it receives, and the tests compare the log with the exact
 * sequence expected. Some handlers change the tree in the middle of an update, which must neither
 * upset the running loop nor reach removed nodes.
 */
#include <string>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Keeps a reference to the log, which has to outlive the component.
class Witness : public Component {
 public:
  static constexpr std::string_view kName = "Witness";

  Witness(std::string& log, std::string label) : _log(log), _label(std::move(label)) {}

  void update(float) override {
    note("update");
    if (onUpdate) onUpdate();
  }

  std::function<void()> onUpdate;

 private:
  void lazyInit() override { note("init"); }
  void onEnter() override { note("enter"); }
  void onExit() override { note("exit"); }
  void onDetach() override { note("detach"); }
  void note(const char* word) { _log += _label + word + ' '; }

  std::string& _log;
  std::string _label;
};

class Nodes : public EngineTest {
 protected:
  // Removing nodes makes their components log "exit" and "detach", so it is done before `log` is
  // destroyed.
  ~Nodes() override { scene()->removeAllChildren(); }

  std::string log;
};

TEST_F(Nodes, SuspendingIsARecursiveFlagThatIsHarmlessAtAnyMoment) {
  auto* parent = create<Node>();
  auto* child = parent->createChild<Node>();
  child->addComponent<Witness>(log, "");
  child->setSuspended(false);
  EXPECT_FALSE(child->isRunning()) << "not attached yet";

  scene()->addChild(parent);
  parent->setSuspended(true);
  // A repeated call changes nothing: the log below shows a single "exit".
  parent->setSuspended(true);
  // Clears a flag that was not set; the parent's still applies.
  child->setSuspended(false);
  EXPECT_FALSE(child->isRunning()) << "its parent is suspended";
  parent->setSuspended(false);
  EXPECT_EQ(log, "enter exit enter ");

  child->setSuspended(true);
  parent->setSuspended(true);
  parent->setSuspended(false);
  EXPECT_FALSE(child->isRunning()) << "it was suspended in its own right";
}

TEST_F(Nodes, ComponentsAreUpdatedInOrderEvenWhenDisabledInvisibleOrAddedMeanwhile) {
  auto* node = scene()->createChild<Node>();
  auto* first = node->addComponent<Witness>(log, "a-");
  // Runs in each update, but the name "Second" is taken from the second tick on, so just one "b-"
  // ever logs. It is updated in the very tick that added it.
  first->onUpdate = [&] { node->attachComponent(create<Witness>(log, "b-"), "Second"); };
  first->setEnabled(false);
  node->setVisible(false);
  // Without a given name a component goes by its kName, which `first` already has.
  EXPECT_EQ(node->addComponent<Witness>(log, "taken-"), nullptr);
  run(2);
  EXPECT_EQ(log, "a-init a-update b-init b-update a-update b-update ");
}

TEST_F(Nodes, AHandlerMayRemoveItsOwnNodeWhichThenHearsNothingMore) {
  auto* parent = scene()->createChild<Node>();
  auto* node = parent->createChild<Node>();
  node->addComponent<Witness>(log, "a-")->onUpdate = [&] {
    // Takes `node` out along with its parent during the update. "b-" is then not updated, so it
    // never logs "init", but it still leaves and detaches.
    parent->removeFromParent();
    EXPECT_TRUE(node->isRemoved());
  };
  node->attachComponent(create<Witness>(log, "b-"), "Second");
  run(3);
  EXPECT_EQ(log, "a-init a-update a-exit b-exit a-detach b-detach ");
}

TEST_F(Nodes, TransformsAreRightWithoutDrawing) {
  auto* parent = scene()->createChild<Node>();
  parent->setPosition({100, 50});
  parent->setRotation(90);
  parent->setScale(2);
  auto* child = parent->createChild<Node>();
  child->setContentSize({20, 10});
  child->setAnchorPoint(anchor::kMiddle);
  child->setPosition({10, 0});

  // The offset {10, 0} doubles to {20, 0}, turns by 90 degrees to {0, -20} and lands at {100, 50}
  // + {0, -20} = {100, 30}.
  EXPECT_NEAR(child->getWorldPosition().distance({100, 30}), 0, 1e-3f);
  // The way back gives the anchor, the middle of 20 by 10. The bounding box is in the parent's
  // space, so the parent's turn and scale do not show in it.
  EXPECT_NEAR(child->toNodeSpace({100, 30}).distance({10, 5}), 0, 1e-3f);
  EXPECT_EQ(child->getBoundingBox(), (Rect{0, -5, 20, 10}));

  // A scale of 0 cannot be inverted; the result must still lie outside the node, so that it is not
  // hit.
  parent->setScale(0);
  EXPECT_FALSE(Rect::at({}, child->getContentSize()).contains(child->toNodeSpace({100, 50})));
  EXPECT_EQ(Vec2{}.normalized(), Vec2{});
}

TEST_F(Nodes, ChildrenAreOrderedByZThenAge) {
  auto* parent = scene()->createChild<Node>();
  parent->setName("P");
  for (const auto& [name, z] : {std::pair{"a", 1}, {"b", -1}, {"c", 0}, {"d", 1}, {"e", 0}}) {
    parent->addChild(create<Node>(), z, name);
  }
  // "c" joins z 1 after "a" and "d", although it was added before "d".
  scene()->findDescendant("c")->setZOrder(1);
  parent->forEachInDrawOrder([&](Node& node) { log += node.getName(); });
  // Children with a negative z come before the parent "P", the others after it.
  EXPECT_EQ(log, "bPeadc");
}

TEST(View, OneSideOfTheDesignFillsTheScreen) {
  View view;
  view.setFrameSize({2340, 1080});
  view.setDesignResolution({1280, 720}, ResolutionPolicy::FixedHeight);
  // The height fixes the scale at 1080 / 720 = 1.5, and 2340 / 1.5 = 1560. In the second case the
  // width does: 2048 / 1280 = 1.6, and 1536 / 1.6 = 960.
  EXPECT_EQ(view.getWinSize(), (Size{1560, 720}));
  view.setFrameSize({2048, 1536});
  view.setDesignResolution({1280, 720}, ResolutionPolicy::FixedWidth);
  EXPECT_EQ(view.getWinSize(), (Size{1280, 960}));
}

}  // namespace
