/*
 * Steps the engine tick by tick and compares a log of words with the expected order. A tick lasts
 * a sixtieth of a second and touch() runs one itself, so the counts given to run() are exact
 * times: 30 ticks are half a second. note() makes the callbacks that append a word to the
 * fixture's log.
 */
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/threads/MainThread.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Probe : public Node {
 public:
  explicit Probe(std::string& log) : _log(log) { setUpdateEnabled(true); }
  ~Probe() override { _log += "freed "; }
  void update(float) override { _log += "update "; }

 private:
  std::string& _log;
};

class Time : public EngineTest {
 protected:
  std::function<void()> note(const char* word) {
    return [this, word] { (log += word) += ' '; };
  }

  std::string log;
  Node* node = scene()->createChild<Node>();
};

TEST_F(Time, ATickRunsItsPhasesInOneOrder) {
  auto* probe = scene()->createChild<Probe>(log);
  // The node is removed in its own callback, yet "timer" is logged before "freed": it lives on
  // until the callback is over.
  probe->scheduleOnce("leave", 0, [&] {
    probe->removeFromParent();
    note("timer")();
  });
  probe->runAction(act::call(note("action")));
  mainThread::post(note("queue"));
  probe->addTouchListener({.onBegan = [&](const Touch&) { return note("input")(), false; }});
  touch(TouchPhase::Began, {});
  EXPECT_EQ(log, "input queue action update timer freed ");
}

TEST_F(Time, NothingAdvancesInTheBackground) {
  node->schedule("beat", 0, note("beat"));
  director().stopAnimation();
  run(10);
  director().startAnimation();
  run();
  EXPECT_EQ(log, "beat ");
}

TEST_F(Time, AZeroDelayMeansALaterTickAndAPendingKeyFiresOnce) {
  Node* other = scene()->createChild<Node>();
  node->runAction(act::call([&] {
    // Actions run before the timers of the same tick, so a delay of 0 could fire at once, but it
    // has to wait for a later tick. Keys belong to their node: "second" is dropped while "first"
    // is pending, and the other node's timer is not.
    node->scheduleOnce("key", 0, note("first"));
    node->scheduleOnce("key", 0, note("second"));
    other->scheduleOnce("key", 0, note("other"));
  }));
  run();
  EXPECT_EQ(log, "");
  run(5);
  EXPECT_EQ(log, "first other ");
}

TEST_F(Time, TimersKeepTheirPaceAndMayReuseTheirKey) {
  int beats = 0;
  int chained = 0;
  node->schedule("beat", 0.5f, [&] { ++beats; });
  std::function<void()> again = [&] { ++chained, node->scheduleOnce("chain", 1, again); };
  node->scheduleOnce("chain", 1, again);
  // 599 ticks are just short of 10 seconds. The chain starts its next timer from inside the last
  // one, and its tenth link still ends on tick 600, so no time is lost in between.
  run(599);
  EXPECT_EQ(std::pair(beats, chained), std::pair(19, 9));
  run();
  EXPECT_EQ(std::pair(beats, chained), std::pair(20, 10));
}

TEST_F(Time, ActionsAndTimersWaitWhileTheNodeIsStoppedAndEndWithIt) {
  node->runAction(act::moveBy(1, {60, 0}));
  node->scheduleOnce("ring", 1, note("ring"));
  run(30);
  node->setSuspended(true);
  run(100);
  node->setSuspended(false);
  node->setPaused(true);
  run(100);
  node->setPaused(false);
  EXPECT_NEAR(node->getPosition().x, 30, 0.01f);

  // Holding the node shows that the removal itself ends the action and the timer, not the node's
  // destruction.
  const RefPtr<Node> kept = node;
  node->removeFromParent();
  run(100);
  EXPECT_FALSE(kept->hasAction());
  EXPECT_EQ(log, "");
}

TEST_F(Time, ASequenceCarriesLeftoverTimeAndEndsExactlyOnTarget) {
  // The 50 moves take 0.5 seconds and the slower partner after them 0.5 more, which makes 60
  // ticks. A move is shorter than a tick, so without passing on leftover time the moves would need
  // 50 ticks instead of 30. The scale must end on exactly 2 although backOut overshoots on its
  // way.
  node->runAction(act::sequence(act::repeat(act::moveBy(0.01f, {1, 0}), 50),
                                act::together(act::scaleTo(0.25f, 2, ease::backOut), act::fadeOut(0.5f)),
                                act::call(note("done"))));
  run(59);
  EXPECT_EQ(log, "");
  run();
  EXPECT_EQ(log, "done ");
  EXPECT_EQ(node->getPosition(), (Vec2{50, 0}));
  EXPECT_EQ(node->getScale(), (Vec2{2, 2}));
  EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Time, MovesAddUp) {
  node->runAction(act::moveBy(1, {100, 0}));
  node->runAction(act::jumpBy(1, {0, 0}, 40));
  run(30);
  EXPECT_NEAR(node->getPosition().distance({50, 40}), 0, 0.01f);
}

TEST_F(Time, ACallbackCanStopItsOwnActionOrRemoveItsNode) {
  node->runAction(act::sequence(act::call([&] { node->stopAllActions(); }), act::call(note("stopped"))));
  scene()->createChild<Node>()->runAction(act::sequence(act::removeSelf(), act::call(note("removed"))));
  scene()->runAction(act::forever(act::call(note("tick"))));
  run(2);
  EXPECT_EQ(log, "tick tick ");
}

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
  random::seed(1);
  // The two fixed draws pin down the generator as well as the order of the calls.
  EXPECT_EQ(random::between(0, 999), 417);
  EXPECT_NEAR(random::unit(), 0.9971848f, 1e-6f);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random::between(-1, 2));
  EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
}

}  // namespace
