/*
 * Exercises the two ways events travel: a bus that calls listeners by event name, and a manager
 * that passes numbered events to attached handlers. Callbacks append to a log, so one string shows
 * who was called and in which order. The harder cases change the set of listeners while an event
 * is being delivered.
 */
#include <gtest/gtest.h>

#include "game/core/BroadcastEvent.h"
#include "game/core/EventManager.h"

namespace {

class Bus : public testing::Test {
 protected:
  // The address of the owner is its identity on the bus and its character is what goes into the
  // log. It is taken by reference so that &owner is the address of the fixture's field, not of a
  // copy.
  void listen(
      const std::string& name, const char& owner, std::function<void()> then = [] {}) {
    bus.addListener(
        name, [=, this](const std::string&, const Value&) { log += owner, then(); }, &owner);
  }

  BroadcastEvent bus;
  std::string log;
  const char a = 'a', b = 'b', c = 'c';
};

TEST_F(Bus, AnOwnerIsHeardOnceInOrderOfRegistrationAndLeavesEveryEventAtOnce) {
  listen("one", b);
  listen("one", a);
  listen("one", b, [] { ADD_FAILURE() << "the first callback stays"; });
  listen("two", b);
  bus.postEvent("one");
  bus.postEvent("unknown");
  bus.removeListener(&b);
  bus.postEvent("one");
  bus.postEvent("two");
  EXPECT_EQ(log, "baa");
}

TEST_F(Bus, ListenersRemovedDuringAPostHearNoMoreAndThoseAddedWaitForTheNext) {
  // Removes itself, removes b before its turn and adds c, all during one post. That post logs "a"
  // alone, and c is first heard in the next.
  listen("event", a, [&] {
    bus.removeListener(&a);
    bus.removeListener(&b);
    listen("event", c);
  });
  listen("event", b);
  bus.postEvent("event");
  EXPECT_EQ(log, "a");
  bus.postEvent("event");
  EXPECT_EQ(log, "ac");
}

struct Handler : EventHandler {
  explicit Handler(std::function<void()> reaction) : react(std::move(reaction)) {}
  void handleEvent(pel::Event*) override { react(); }
  std::function<void()> react;
};

TEST(ControlEvents, ReachHandlersInOrderWhileTheyStayAttached) {
  EventManager& manager = *Singleton<EventManager>::_singleton;
  std::string log;
  Handler hero([&] { log += "hero "; });
  Handler late([&] { log += "late "; });
  // Detaches itself and the handler after it in the middle of a delivery, so "late" is logged just
  // for the direct send, and the last event reaches hero alone.
  Handler lesson([&] {
    log += "lesson ";
    manager.detachEvent(EventId::MoveRight, lesson);
    manager.detachEvent(EventId::MoveRight, late);
  });
  for (Handler* handler : {&hero, &lesson, &late}) manager.attachEvent(EventId::MoveRight, *handler);

  manager.sendEvent(EventId::Jump);
  manager.sendEventToHandler(EventId::MoveRight, late);
  manager.sendEvent(EventId::MoveRight);
  manager.sendEvent(EventId::MoveRight);
  EXPECT_EQ(log, "late hero lesson hero ");
}

}  // namespace
