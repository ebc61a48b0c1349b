/*
 * Checks fitWindow(), which takes the size asked for and the room on the screen, shrinks the
 * window in its own shape where needed, does not enlarge it, and centres it in that room.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "engine/app/Window.h"

using namespace engine;

namespace {

TEST(Window, FitsWhatPanelsLeaveOfTheScreenAtItsShapeAndNoLarger) {
  constexpr Size kDesign{1280, 720};
  const std::tuple<Size, Rect, Rect> cases[] = {
      {kDesign, Rect::of(0, 0, 1024, 768), Rect::of(0, 96, 1024, 576)},
      {kDesign, Rect::of(0, 0, 1920, 1080), Rect::of(320, 180, 1280, 720)},
      {kDesign, Rect::of(60, 28, 1200, 500), Rect::of(220, 30, 880, 495)},  // a panel above and one to the left
      {{640, 480}, Rect::of(0, 0, 800, 450), Rect::of(100, 0, 600, 450)},
      {{1279, 720}, Rect::of(0, 0, 1024, 768), Rect::of(0, 96, 1024, 576)},  // no smaller size has its very shape
  };
  // In the room of 1200 by 500 the shape 16:9 would allow 888.9 by 500; the result is 55 times 16
  // by 9, so 880 by 495, which keeps the shape in whole numbers. Its x is 60 + (1200 - 880) / 2 =
  // 220.
  for (const auto& [asked, room, fitted] : cases) {
    const Rect got = fitWindow(asked, room);
    EXPECT_EQ(got, fitted) << asked.width << 'x' << asked.height << " in " << room.width << 'x' << room.height
                           << " gave " << got.width << 'x' << got.height << '+' << got.x << '+' << got.y;
  }
}

}  // namespace
