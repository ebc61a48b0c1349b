/*
 * Plays the sample rig on a bare Skeleton, without node or scene, and checks its poses, slot
 * bounds and event order. The fixture's log gathers events and completions as words, so one string
 * comparison covers both their number and their order. Time moves only when a test advances the
 * skeleton or sets a track's time. Several tests depend on whether a pose was read between two
 * calls, so adding a read there can change what they prove.
 */
#include <gtest/gtest.h>

#include "SampleRig.h"
#include "skeleton/Skeleton.h"

namespace skeleton {
namespace {
using engine::Rect;

class SkeletonTest : public testing::Test {
 protected:
  TrackEntry* playAndLog(int track, const char* name, bool loop) {
    TrackEntry* entry = _skeleton.setAnimation(track, name, loop);
    // Both listeners write to the same log, so "end done " also shows that the completion came
    // after the last event.
    entry->setEventListener([this](const std::string& event) { _log += event + " "; });
    entry->setCompleteListener([this] { _log += "done "; });
    return entry;
  }

  const BonePose& bone(const char* name) const {
    // The pose keeps its bones in the order of the data's, so an index found in one serves the
    // other.
    return _skeleton.getFrame().pose.bones[indexByName(_rig.data->bones, name)];
  }

  void expectBounds(const char* slot, const Rect& expected) const {
    // A slot that shows nothing counts as an empty box at the origin, which fails the comparison
    // instead of throwing.
    const Rect bounds = _skeleton.findSlot(slot)->getBounds().value_or(Rect{});
    EXPECT_NEAR(bounds.x, expected.x, 0.01) << slot;
    EXPECT_NEAR(bounds.y, expected.y, 0.01) << slot;
    EXPECT_NEAR(bounds.maxX(), expected.maxX(), 0.01) << slot;
    EXPECT_NEAR(bounds.maxY(), expected.maxY(), 0.01) << slot;
  }

  SampleRig _rig;
  // Must stay below the rig, whose data it is built from.
  Skeleton _skeleton{_rig.data};
  std::string _log;
};

TEST_F(SkeletonTest, PartsStandWhereTheyWereDrawnAndFollowTheirKeys) {
  expectBounds("body", {-10, 0, 20, 40});
  expectBounds("arm", {10, 26, 30, 8});
  expectBounds("spark", {-4, 40, 4, 8});

  _skeleton.setAnimation(0, "attack", false);
  _skeleton.advance(0.25f);
  // The arm turns evenly to -90 over one second, so a quarter gives -22.5. The body's values fit
  // 10 times the time squared, with 100 more from the half: 0.625 here, then 2.5 + 100.
  EXPECT_NEAR(bone("arm").rotation, -22.5, 0.01);
  EXPECT_NEAR(bone("body").x, 0.625, 0.01);
  _skeleton.advance(0.25f);
  EXPECT_NEAR(bone("body").x, 102.5, 0.01);
  _skeleton.advance(5);
  // Past its end the animation holds its last pose. The arm, 30 long and 8 thick, now hangs from
  // its bone at (120, 30), so its box runs from x 116 to 124 and from y 0 to 30.
  expectBounds("arm", {116, 0, 8, 30});
  expectBounds("body_box", {100, 0, 20, 40});
  EXPECT_NEAR(_skeleton.findBoneTransform("arm")->apply(engine::Vec2{}).x, 120, 0.01);
}

TEST_F(SkeletonTest, SkinsFallBackOnTheDefaultAndTheReadersScaleApplies) {
  EXPECT_TRUE(_skeleton.setSkin("tall"));
  EXPECT_FALSE(_skeleton.setSkin("missing"));
  // The refused skin leaves "tall" in force. That skin changes the body's height from 40 to 60,
  // while the arm keeps its default look.
  expectBounds("body", {-10, 0, 20, 60});
  expectBounds("arm", {10, 26, 30, 8});
  // At full size the parts together span (-10, 0) to (40, 48), which halves to a box at (-5, 0) of
  // 25 by 24.
  EXPECT_EQ(Skeleton(readBinary(_rig.binary, _rig.atlas, 0.5f).data).getBounds(), (Rect{-5, 0, 25, 24}));
}

TEST_F(SkeletonTest, EventsAndCompletionsComeInOrderWhateverTheStep) {
  // "begin" lies at 0, "hit" at 0.5 and "end" at 1. A step of 0.25 at four times the speed
  // therefore passes all three, and 2.25 seconds of looping make two full rounds and the start of
  // a third. Even a step of 0 sounds "begin", but only once.
  const struct {
    bool loop;
    float timeScale;
    std::vector<float> steps;
    const char* log;
  } cases[] = {
      {false, 1, {0, 0, 0.25f}, "begin "},
      {false, 1, {0.5f, 0.5f, 0.5f, 9}, "begin hit end done "},
      {false, 4, {0.25f}, "begin hit end done "},
      {false, 0, {9, 9}, "begin "},
      {true, 1, {0.5f, 0.5f, 0.5f}, "begin hit end done begin hit "},
      {true, 1, {2.25f}, "begin hit end done begin hit end done begin "},
  };
  for (const auto& test : cases) {
    _log.clear();
    TrackEntry* entry = playAndLog(0, "attack", test.loop);
    entry->setTimeScale(test.timeScale);
    for (const float step : test.steps) _skeleton.advance(step);
    EXPECT_EQ(_log, test.log);
    // A finished animation stays current on its track until it is replaced or cleared.
    EXPECT_EQ(_skeleton.getCurrent(0), entry);
  }
}

TEST_F(SkeletonTest, AListenerSeesTheNewPoseAndMayReplaceItsOwnTrack) {
  // Replaces the logging event listener but keeps the completion one. The step passes all three
  // events, yet the arm is at its final -90 for each of them. Once "hit" swaps the track, the old
  // entry's "end" and "done" no longer come, and the new entry starts at 0 with nothing left over
  // from the step.
  playAndLog(0, "attack", false)->setEventListener([this](const std::string& event) {
    _log += event + " ";
    EXPECT_NEAR(bone("arm").rotation, -90, 0.01);
    if (event == "hit") playAndLog(0, "die", false);
  });
  _skeleton.advance(1);
  EXPECT_EQ(_log, "begin hit ");
  EXPECT_EQ(_skeleton.getCurrent(0)->getTrackTime(), 0);
  _skeleton.advance(1);
  EXPECT_EQ(_log, "begin hit done ");
}

TEST_F(SkeletonTest, AStoppedTrackCanBeScrubbedAndClearingItKeepsAPoseNeverLookedAt) {
  TrackEntry* entry = _skeleton.setAnimation(0, "attack", false);
  entry->setTimeScale(0);
  _skeleton.advance(1);
  EXPECT_EQ(bone("arm").rotation, 0);
  entry->setTrackTime(0.5f);
  EXPECT_NEAR(bone("arm").rotation, -45, 0.01);
  entry->setTrackTime(1);
  // Nobody has read the pose at time 1, so clearing must apply it first. Otherwise the arm would
  // stay at the -45 read before.
  _skeleton.clearTrack(0);
  _skeleton.advance(1);
  EXPECT_FALSE(_skeleton.getCurrent(0));
  EXPECT_NEAR(bone("arm").rotation, -90, 0.01);
  _skeleton.setToSetupPose();
  EXPECT_EQ(_skeleton.getFrame().pose, _rig.data->setupPose);

  _skeleton.setAnimation(0, "attack", false)->setTrackTime(0.5f);
  _skeleton.clearTrack(0);  // with no step between
  EXPECT_NEAR(bone("arm").rotation, -45, 0.01);
}

TEST_F(SkeletonTest, HigherTracksTouchOnlyWhatTheyKeyAndABodyAnimationLeavesNothingOver) {
  _skeleton.setAnimation(10, "wave", true);
  _skeleton.setAnimation(0, "attack", false);
  _skeleton.advance(1);
  // The track number decides, not the order of the calls: "wave" on 10 wins the arm with 90 over
  // the -90 of "attack", though it was set first. The body follows "attack", as "wave" does not
  // key it.
  EXPECT_NEAR(bone("arm").rotation, 90, 0.01);
  EXPECT_NEAR(bone("body").x, 110, 0.01);
  EXPECT_FALSE(_skeleton.findSlot("eye")->getBounds());

  _skeleton.setAnimation(0, "die", false);
  _skeleton.advance(1);
  _skeleton.clearTrack(10);
  _skeleton.setAnimation(0, "idle", true);
  EXPECT_EQ(_skeleton.getFrame().pose, _rig.data->setupPose);
}

TEST_F(SkeletonTest, SlotsResetJustBeforeATrackIsClearedStayReset) {
  _skeleton.setAnimation(1, "wave", true);
  _skeleton.advance(0.1f);
  _skeleton.setSlotsToSetupPose();
  // The track still plays, so it hides the eye again despite the reset.
  EXPECT_FALSE(_skeleton.findSlot("eye")->getBounds());
  _skeleton.clearTrack(1);
  // Clearing normally leaves the track's pose behind, but here the reset came after the last step
  // and must win.
  EXPECT_TRUE(_skeleton.findSlot("eye")->getBounds());
}
}  // namespace
}  // namespace skeleton
