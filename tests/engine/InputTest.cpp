/*
 * Sends touches, keys and custom events through the scene and compares the order in which
 * listeners hear them. Each listener appends to one shared log, so a single string shows who was
 * asked, in what order, and who was left out. Nodes added later lie on top of earlier ones unless
 * their z order says otherwise.
 */
#include <string>

#include "engine/base/Value.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Input : public EngineTest {
 protected:
  // The listeners write to `log`, and removing a node can still cancel a touch. So the nodes go
  // here, while `log` exists.
  ~Input() override { scene()->removeAllChildren(); }

  /// A node that claims the touches that begin left of `maxX`, and logs what it hears under its label.
  Node* addPad(const std::string& label, float maxX, bool swallows = true) {
    const auto note = [=, this](const char* phase) {
      // An entry is label, phase and finger: "high+1 " means that "high" claimed finger 1.
      return [=, this](const Touch& touch) { log += label + phase + std::to_string(touch.id) + ' '; };
    };
    auto* pad = scene()->createChild<Node>();
    // A touch out of range is neither logged nor claimed.
    pad->addTouchListener({[=](const Touch& touch) { return touch.location.x < maxX && (note("+")(touch), true); },
                           note("~"), note("-"), note("!"), swallows});
    return pad;
  }

  std::string log;
};

// Finger 1 begins at 50, within both pads, and goes to "high"; finger 2 begins at 150, where "low"
// alone claims it. Moving finger 1 to 150 does not change its owner.
TEST_F(Input, EachFingerStaysWithTheTopMostListenerThatClaimedIt) {
  addPad("low", 200);
  addPad("high", 100);
  touch(TouchPhase::Began, {50, 0}, 1);
  touch(TouchPhase::Began, {150, 0}, 2);
  touch(TouchPhase::Moved, {150, 0}, 1);
  touch(TouchPhase::Ended, {50, 0}, 2);
  touch(TouchPhase::Ended, {150, 0}, 1);
  EXPECT_EQ(log, "high+1 low+2 high~1 low-2 high-1 ");
}

TEST_F(Input, AListenerThatDoesNotSwallowSharesItsTouch) {
  addPad("low", 100);
  addPad("high", 100, false);
  tap({});
  EXPECT_EQ(log, "high+0 low+0 high-0 low-0 ");
}

TEST_F(Input, AListenerAddedDuringADispatchMissesThatEvent) {
  scene()->createChild<Node>()->addTouchListener({.onBegan = [&](const Touch&) {
    // Placed below the node now being asked, which refuses the touch, so the dispatch would still
    // come to the new pad if it took notice of it.
    addPad("late", 100)->setZOrder(-1);
    return false;
  }});
  tap({});
  EXPECT_EQ(log, "");
}

TEST_F(Input, StoppingANodeCancelsItsTouchAtOnceAndForGood) {
  // The first, second and last undo themselves at once, so a cancelled touch must not revive when
  // its node runs again.
  const std::function<void(Node*)> ways[] = {
      [](Node* pad) { pad->setSuspended(true), pad->setSuspended(false); },
      [](Node* pad) { pad->setPaused(true), pad->setPaused(false); },
      [](Node* pad) { pad->removeFromParent(); },
      [](Node*) { director().stopAnimation(), director().startAnimation(); },
  };
  for (const auto& stop : ways) {
    log.clear();
    Node* pad = addPad("pad", 100);
    touch(TouchPhase::Began, {});
    stop(pad);
    EXPECT_EQ(log, "pad+0 pad!0 ");
    touch(TouchPhase::Ended, {});
    EXPECT_EQ(log, "pad+0 pad!0 ");
  }
}

TEST_F(Input, KeysGoDownUntilOneListenerKeepsThemAndCustomEventsReachAll) {
  for (const std::string label : {"bottom", "keeper", "frozen", "top"}) {
    auto* node = scene()->createChild<Node>();
    // Returning true keeps the key, so "bottom" does not hear it.
    node->addKeyListener({.onReleased = [=, this](Key) { return log += label + ' ', label == "keeper"; }});
    node->addEventListener({"ping", [=, this](const Value& payload) { log += label + payload.asString() + ' '; }});
    // A suspended node is passed over for keys and events alike.
    node->setSuspended(label == "frozen");
  }
  director().getInput().postKey(Key::Back, true);
  director().getInput().postKey(Key::Back, false);
  run();
  director().getInput().dispatchEvent("pong", 1);
  director().getInput().dispatchEvent("ping", 2);
  EXPECT_EQ(log, "top keeper top2 keeper2 bottom2 ");
}

}  // namespace
