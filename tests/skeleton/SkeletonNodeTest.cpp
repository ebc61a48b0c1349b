/*
 * Draws the sample rig through a scene node into a 100 by 100 offscreen image and checks its
 * pixels, draw calls and events. Each colour read renders a fresh frame first, so a change to the
 * node shows at the next check without a tick.
 */
#include "SampleRig.h"
#include "engine/app/Offscreen.h"
#include "skeleton/SkeletonNode.h"
#include "support/EngineTest.h"

namespace skeleton {
namespace {
using engine::Color;

class SkeletonNodeTest : public EngineTest {
 protected:
  static constexpr int kSide = 100;

  SkeletonNodeTest() { _node->setPosition({50, 0}); }

  static engine::FrameStats render() {
    return engine::Offscreen::get().render(scene(), {kSide, kSide}, {kSide, kSide});
  }

  static Color colorAt(int x, int y) {
    render();
    // The image counts rows from the top and the tests count from the bottom: y 10 reads row 89.
    return engine::Offscreen::get().readPixels().at(x, kSide - 1 - y);
  }

  SkeletonNode* _node = scene()->createChild<SkeletonNode>(SampleRig().data);
};

TEST_F(SkeletonNodeTest, DrawsItsSkinAndTintsInOneCall) {
  EXPECT_EQ(render().drawCalls, 1);
  EXPECT_EQ(colorAt(50, 10), Color::fromRgb(0xff0000));
  EXPECT_EQ(colorAt(75, 30), Color::fromRgb(0x00ff00));
  EXPECT_EQ(colorAt(25, 30), engine::kBlack);

  // Mirrored about the node's x of 50, what was seen at 75 now lies at 25.
  _node->setScaleX(-1);
  _node->setAnimation(2, "tint", true);
  EXPECT_EQ(colorAt(25, 30), Color::fromRgb(0x00ff00));
  _node->setTwoColorTint(true);
  EXPECT_EQ(colorAt(25, 30), Color::fromRgb(0x00ffff));

  _node->setSkin("tall");
  EXPECT_EQ(colorAt(50, 55), Color::fromRgb(0x0000ff));
  _node->setOpacity(0);
  EXPECT_EQ(colorAt(50, 55), engine::kBlack);
}

TEST_F(SkeletonNodeTest, KeepsTimeOffScreenAndShowsWhenAPoseReachesIn) {
  std::string heard;
  _node->setPositionX(-100);
  _node->setAnimation(0, "attack", false)->setEventListener([&](const std::string& event) { heard += event + " "; });
  run(20);
  EXPECT_EQ(render().drawCalls, 0);
  _node->setPaused(true);
  // These 60 ticks must add nothing to the animation's time, or "hit" would already be in the log.
  run(60);
  EXPECT_EQ(heard, "begin ");
  _node->setPaused(false);
  run(40);
  EXPECT_EQ(heard, "begin hit end ");
  // The attack ends with the body 110 to the right, so from x -100 it stands near 10, inside the
  // view.
  EXPECT_EQ(colorAt(10, 10), Color::fromRgb(0xff0000));
}
}  // namespace
}  // namespace skeleton
