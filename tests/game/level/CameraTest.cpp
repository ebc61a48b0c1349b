/*
 * Moves a hero inside a FollowNodeLayer and checks that the camera glides after him and comes to
 * rest within the map.
 */
#include "game/level/FollowNodeLayer.h"
#include "support/GameTest.h"

namespace {

using CameraTest = GameTest;

TEST_F(CameraTest, RestsGlidesAndStaysInsideTheMap) {
  constexpr Size kMap{4000, 2000};
  constexpr Vec2 kStart{2000, 1000};
  // Centring gives 640 - x and 360 - y, so 2060 rests at -1420. The top right would give -3350 and
  // is held at 1280 - 4000 = -2720.
  const struct {
    const char* name;
    Size map;
    Vec2 goal;
    Vec2 camera;
  } cases[] = {
      {"a small step", kMap, {2040, 1000}, {-1360, -640}},
      {"a larger one", kMap, {2060, 1000}, {-1420, -640}},
      {"the bottom left", kMap, {10, 10}, {0, 0}},
      {"the top right", kMap, {3990, 1990}, {-2720, -1280}},
      {"a narrow map", {1000, 2000}, {500, 1000}, {280, -640}},
  };
  for (const auto& test : cases) {
    auto* camera = create<FollowNodeLayer>();
    camera->setContentSize(test.map);
    Node* hero = camera->createChild<Node>();
    hero->setPosition(kStart);
    camera->setFollow(hero);
    scene()->addChild(camera);
    const Vec2 snapped = camera->getPosition();
    EXPECT_EQ(snapped.y, -640) << test.name;

    hero->setPosition(test.goal);
    run();
    // For the small step both positions are the same, so the bound is 0 and the camera may not
    // move at all.
    EXPECT_LE(camera->getPosition().distance(snapped), snapped.distance(test.camera) / 20) << test.name;
    runSeconds(4);
    EXPECT_LT(camera->getPosition().distance(test.camera), 1) << test.name;
  }
}

}  // namespace
