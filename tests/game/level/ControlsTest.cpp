/*
 * Plays scripted touches on the two on-screen movement controls and compares the move events they
 * send with an exact list. The fixture attaches itself to the EventManager and notes the id of
 * each move event in _heard. A gesture's steps are offsets from the control's centre, and each
 * gesture gets a fresh control, so fingers still down at the end of one do not count in the next.
 */
#include "engine/render/SpriteFrameCache.h"
#include "game/core/EventManager.h"
#include "game/level/controls/GameControllerDpad.h"
#include "game/level/controls/GameControllerView.h"
#include "support/GameTest.h"

namespace {

using enum EventId;
using enum engine::TouchPhase;

constexpr Vec2 kCentre{300, 300};

// A step without an offset, as in most releases, happens at the control's centre.
struct Step {
  engine::TouchPhase phase;
  Vec2 offset;
  int finger = 0;
};

struct Gesture {
  const char* name;
  std::vector<Step> steps;
  std::vector<EventId> events;
};

class ControlsTest : public GameTest, public EventHandler {
 protected:
  ControlsTest() {
    engine::SpriteFrameCache::get().addSheet("ingame.plist");
    for (const EventId id : kMoves) EventManager::_singleton->attachEvent(id, *this);
  }
  ~ControlsTest() override {
    for (const EventId id : kMoves) EventManager::_singleton->detachEvent(id, *this);
  }

  void handleEvent(pel::Event* event) override { _heard.push_back(event->getId()); }

  template <typename Control>
  Control* replaceControl() {
    // The old control goes before the list is cleared, because one that leaves with a finger down
    // may still send a stop.
    scene()->removeAllChildren();
    _heard.clear();
    auto* control = create<Control>();
    control->setPosition(kCentre);
    scene()->addChild(control);
    return control;
  }

  template <typename Control>
  void check(std::initializer_list<Gesture> gestures) {
    for (const Gesture& gesture : gestures) {
      replaceControl<Control>();
      for (const Step& step : gesture.steps) touch(step.phase, kCentre + step.offset, step.finger);
      EXPECT_EQ(_heard, gesture.events) << gesture.name;
    }
  }

  // Only these ids are attached, so other events never reach _heard.
  static constexpr EventId kMoves[] = {MoveRight, MoveLeft, MoveStop, MoveUp, MoveDown, MoveStopVertical};
  std::vector<EventId> _heard;
};

// An arrow keeps its finger until that finger lifts, is cancelled or slides to another arrow.
// Close to the centre the axis does not change: 19 up from it still means right, 21 up means stop,
// then up.
TEST_F(ControlsTest, ThePadTurnsFingersIntoMoves) {
  check<GameControllerDpad>({
      {"a diagonal is down", {{Began, {50, 50}}, {Ended, {}}}, {MoveDown, MoveStopVertical}},
      {"a slide stops before it turns", {{Began, {-80, 0}}, {Moved, {80, 0}}}, {MoveLeft, MoveStop, MoveRight}},
      {"the middle keeps the axis", {{Began, {80, 0}}, {Moved, {0, 19}}}, {MoveRight}},
      {"beyond it the axis changes", {{Began, {80, 0}}, {Moved, {0, 21}}}, {MoveRight, MoveStop, MoveUp}},
      {"a finger that slips off holds on", {{Began, {80, 0}}, {Moved, {-200, 0}}}, {MoveRight}},
      {"two arrows at once",
       {{Began, {-80, 0}}, {Began, {0, 80}, 1}, {Ended, {}, 1}},
       {MoveLeft, MoveUp, MoveStopVertical}},
      {"an arrow is its first finger's", {{Began, {80, 0}}, {Began, {90, 0}, 1}, {Ended, {}, 1}}, {MoveRight}},
      {"out of reach", {{Began, {150, 0}}, {Moved, {80, 0}}}, {}},
      {"a cancelled finger lets go", {{Began, {80, 0}}, {Cancelled, {}}}, {MoveRight, MoveStop}},
  });
}

// Disabling a held arrow sends its stop, while suspending the pad sends none. The second MoveRight
// proves that suspending freed the arrow, since a second finger on a held arrow is not announced.
TEST_F(ControlsTest, ThePadLetsGoOfADisabledArrowAndLeavesTheSceneInSilence) {
  auto* pad = replaceControl<GameControllerDpad>();
  touch(Began, kCentre + Vec2{0, 80});
  pad->setButtonUpEnable(false);
  tap(kCentre + Vec2{0, 80});
  touch(Began, kCentre + Vec2{80, 0});
  pad->setSuspended(true);
  pad->setSuspended(false);
  touch(Began, kCentre + Vec2{80, 0}, 1);
  EXPECT_EQ(_heard, (std::vector{MoveUp, MoveStopVertical, MoveRight, MoveRight}));
}

// On the knob the finger's travel counts, not its place: from 40 to 49 is too little, but from 40
// to 20 is a move left although the finger is still right of the centre. A touch at 300 + 300 =
// 600 lies in the left half of a 1280 wide window and is taken; one at 300 + 400 = 700 is not.
TEST_F(ControlsTest, TheStickTurnsOneFingerIntoMoves) {
  check<GameControllerView>({
      {"resting on the knob", {{Began, {40, 0}}, {Moved, {49, 0}}, {Ended, {}}}, {}},
      {"the knob follows the finger's steps", {{Began, {40, 0}}, {Moved, {20, 0}}}, {MoveLeft}},
      {"round the rim",
       {{Began, {90, 50}}, {Moved, {100, 20}}, {Moved, {40, 90}}, {Ended, {}}},
       {MoveRight, MoveStop, MoveUp, MoveStopVertical}},
      {"a diagonal is nothing", {{Began, {60, 60}}}, {}},
      {"it meets a far finger, and goes home",
       {{Began, {300, 0}}, {Ended, {}}, {Began, {100, 0}}},
       {MoveRight, MoveStop, MoveRight}},
      {"the right half is the buttons'", {{Began, {400, 0}}}, {}},
      {"a second finger is refused", {{Began, {0, -100}}, {Began, {100, 0}, 1}, {Ended, {}, 1}}, {MoveDown}},
  });
}

TEST_F(ControlsTest, TheStickLetsGoAsItLeavesAndIgnoresFingersWhileDisabled) {
  auto* stick = replaceControl<GameControllerView>();
  touch(Began, kCentre + Vec2{100, 0});
  EXPECT_EQ(stick->getTouchMode(), GameControllerView::TouchMode::OnBase);
  stick->removeFromParent();
  EXPECT_EQ(_heard, (std::vector{MoveRight, MoveStop}));
  EXPECT_EQ(stick->getTouchMode(), GameControllerView::TouchMode::None);

  stick = replaceControl<GameControllerView>();
  stick->setEnable(false);
  stick->setVisible(true);  // a shown stick that is switched off still refuses
  touch(Began, kCentre + Vec2{100, 0});
  stick->setEnable(true);
  // The first finger went down while the stick was off and is not taken up later, so this second
  // one is free to steer.
  touch(Began, kCentre + Vec2{0, 100}, 1);
  EXPECT_EQ(_heard, (std::vector{MoveUp}));
}

}  // namespace
