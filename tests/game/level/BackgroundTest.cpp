/*
 * Draws a StageBackground under a shifted camera node for maps of several sizes, then takes a
 * screenshot and requires that no pixel of it is black.
 */
#include <algorithm>

#include "game/level/StageBackground.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {

using BackgroundTest = GameTest;

// The fourth case shows the map's top right corner in a 1280 by 720 window: 9000 - 7720 = 1280 and
// 3172 - 2452 = 720.
TEST_F(BackgroundTest, FillsTheWindowWhereverTheCameraIs) {
  const struct {
    Size map;
    Vec2 camera;
  } cases[] = {{{4000, 720}, {-2720, 0}},
               {{4000, 988}, {0, -268}},
               {{9000, 1600}, {-2500, -200}},
               {{9000, 3172}, {-7720, -2452}},
               {{1000, 988}, {280, 0}}};
  for (const auto& test : cases) {
    scene()->removeAllChildren();
    Node* camera = scene()->createChild<Node>();
    camera->setPosition(test.camera);
    camera->createChild<StageBackground>(1, 1, test.map);
    const Screenshot shot;
    const engine::Image& image = shot.getImage();
    EXPECT_TRUE(std::none_of(image.data(), image.data() + std::ptrdiff_t{image.getWidth()} * image.getHeight(),
                             [](Color pixel) { return pixel.r + pixel.g + pixel.b == 0; }))
        << test.map.width << " by " << test.map.height;
  }
}

}  // namespace
