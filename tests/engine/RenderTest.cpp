/*
 * Draws small scenes and compares screenshots with the colours due at chosen points, and for
 * batching and hidden surfaces also with counts of draw calls and overdraw. The tests paint their
 * pictures in code, place() sets nodes by their lower left corner, and expectPixels() takes a new
 * shot and looks at its points. Picture rows count down from the top, while positions and checked
 * points count up from the bottom of a 1280 x 720 window. Where nothing is painted, black is
 * expected.
 */
#include <random>

#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/ParallaxNode.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/RectClipNode.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// `colorAt` answers in straight alpha, with y = 0 as the top row; the texels are premultiplied
// here before they become a texture.
SpriteFrame* paint(int width, int height, const std::function<Color(int, int)>& colorAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.at(x, y) = premultiplied(colorAt(x, y));
  }
  return create<SpriteFrame>(create<Texture>(std::move(image)));
}

SpriteFrame* plain(Color color, int side = 40) {
  return paint(side, side, [=](int, int) { return color; });
}

/// 40 wide and high: red and green above, blue and clear below.
SpriteFrame* quarters() {
  return paint(40, 40,
               [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kTransparent); });
}

template <typename T>
T* place(T* node, Vec2 corner, Node* parent = Director::get().getScene()) {
  node->setAnchorPoint(anchor::kBottomLeft);
  node->setPosition(corner);
  if (parent) parent->addChild(node);
  return node;
}

void expectPixels(std::initializer_list<std::pair<Vec2, Color>> pixels) {
  const Screenshot shot;
  for (const auto& [point, color] : pixels) {
    const Color seen = shot.at(point);
    // The unary plus makes an int of each 8-bit channel, which would otherwise be printed as a
    // character.
    EXPECT_TRUE(shot.shows(point, color))
        << point.x << ',' << point.y << " is " << +seen.r << ' ' << +seen.g << ' ' << +seen.b;
  }
}

using RenderTest = EngineTest;

TEST_F(RenderTest, ColoursAndBlends) {
  place(create<ColorLayer>(Color{0, 0, 100}, Size{400, 40}), {});
  place(create<Sprite>(plain(kWhite)), {})->setColor({255, 128, 0});
  // 128 / 255 is about half: the red gives 128 and the backdrop's blue of 100 keeps 50.
  place(create<Sprite>(plain(kRed)), {50, 0})->setOpacity(128);
  place(create<Sprite>(plain(kRed)), {100, 0})->setAdditive(true);
  // Green has to come out as 182, so the channels are weighted: a plain average would give 255 / 3
  // = 85.
  place(create<Sprite>(plain(kGreen)), {150, 0})->setGreyscale(true);
  // The parent layer is fully clear, and its child must show at full strength all the same.
  place(create<Sprite>(plain(kGreen)), {200, 0}, place(create<ColorLayer>(kRed.withAlpha(0)), {}));
  expectPixels({{{20, 20}, {255, 128, 0}},
                {{70, 20}, {128, 0, 50}},
                {{120, 20}, {255, 0, 100}},
                {{170, 20}, {182, 182, 182}},
                {{220, 20}, kGreen}});
}

TEST_F(RenderTest, DarkColourFillsTheShadows) {
  struct TwoTone : Node {
    RefPtr<SpriteFrame> frame = paint(40, 40, [](int x, int) { return x < 20 ? kBlack : kWhite; });
    void draw(Renderer& renderer, const DrawState& state) override {
      // Black texels take the dark colour and white ones the tint, so the two halves tell the two
      // apart.
      frame->draw(renderer, state.transform, {0, 0, 40, 40}, {0, 0, 40, 40}, {.tint = kGreen, .dark = kRed});
    }
  };
  scene()->createChild<TwoTone>();
  expectPixels({{{10, 20}, kRed}, {{30, 20}, kGreen}});
}

TEST_F(RenderTest, ShowsPartsOfPicturesAndShapes) {
  place(create<Sprite>(quarters()), {})->setFlippedX(true);
  place(create<Sprite>(quarters()), {50, 0})->setFlippedY(true);
  // The rectangle counts from the top left of the picture, so this is the green quarter, and the
  // sprite shrinks to 20 x 20: (110, 30) above it stays black.
  place(create<Sprite>(quarters()), {100, 0})->setTextureRect({20, 0, 20, 20});
  // Three quarters of 40 is 30, so the bar ends at x = 180, between the points at 178 and 182.
  place(create<ProgressBar>(quarters()), {150, 0})->setProgress(0.75f);
  // (312, 62) is 17 from the centre and inside; (318, 68) is 25 away, past the radius but within
  // the bounding square, so a square would fail.
  scene()->createChild<DrawNode>()->drawSolidCircle({300, 50}, 20, 16, kBlue);
  expectPixels({{{10, 30}, kGreen},
                {{30, 10}, kBlue},
                {{60, 10}, kRed},
                {{110, 10}, kGreen},
                {{110, 30}, kBlack},
                {{168, 30}, kRed},
                {{178, 30}, kGreen},
                {{182, 30}, kBlack},
                {{312, 62}, kBlue},
                {{318, 68}, kBlack}});
}

TEST_F(RenderTest, NineSliceKeepsItsBorders) {
  SpriteFrame* frame = paint(30, 30, [](int x, int y) { return y < 5 ? kGreen : x < 10 || x >= 20 ? kRed : kBlue; });
  auto* panel = place(create<NineSlice>(frame), {});
  // Leaves borders of 10 at the sides and 5 above and below. At 100 x 100 they must keep that
  // width: plain stretching would carry the red to x = 33 and the green down to y = 83, over the
  // points at 16 and 91.
  panel->setCenterRect({10, 5, 10, 20});
  panel->setContentSize({100, 100});
  // Only 10 wide, a third of its picture: both sides still have to show red, and nothing may spill
  // past x = 210.
  place(create<NineSlice>(frame), {200, 0})->setContentSize({10, 30});
  expectPixels({{{8, 50}, kRed},
                {{16, 50}, kBlue},
                {{84, 50}, kBlue},
                {{92, 50}, kRed},
                {{50, 97}, kGreen},
                {{50, 91}, kBlue},
                {{202, 10}, kRed},
                {{208, 10}, kRed},
                {{211, 10}, kBlack}});
}

TEST_F(RenderTest, StencilsNestInvertAndCutOut) {
  auto* outer = scene()->createChild<ClippingNode>(create<ColorLayer>(kRed, Size{100, 100}));
  // The stencil gets no parent, so it shapes the clip without being drawn as a child: (30, 50)
  // must be black, not red. With no threshold set, its clear quarter cuts as well, which leaves
  // (50, 30) black.
  auto* hole = outer->createChild<ClippingNode>(place(create<Sprite>(quarters()), {20, 20}, nullptr));
  hole->setInverted(true);
  hole->createChild<ColorLayer>(kWhite);
  place(create<Sprite>(plain(kGreen)), {80, 80}, outer);
  // Comes after the clips and outside them, so it shows whether clipping has ended.
  place(create<Sprite>(plain(kBlue)), {200, 0});
  expectPixels({{{10, 10}, kWhite},
                {{30, 50}, kBlack},
                {{50, 30}, kBlack},
                {{90, 90}, kGreen},
                {{110, 90}, kBlack},
                {{220, 20}, kBlue}});
  // Now texels below half alpha no longer count as stencil, and the white returns behind the clear
  // quarter.
  hole->setAlphaThreshold(0.5f);
  expectPixels({{{30, 50}, kBlack}, {{50, 30}, kWhite}});
}

TEST_F(RenderTest, RectanglesClipUprightAndTurnedPicturesOnADenseScreen) {
  // 1.5 screen pixels to a design pixel, so a clip set in design pixels without this scale would
  // miss its edges.
  director().getView().setFrameSize({1920, 1080});
  auto* clip = place(create<RectClipNode>(), {100, 100});
  clip->setContentSize({100, 100});
  place(create<Sprite>(quarters()), {-15, -15}, clip);
  place(create<Sprite>(quarters()), {80, 120}, clip)->setRotation(90);
  expectPixels({{{98, 115}, kBlack},
                {{102, 115}, kRed},
                {{107, 115}, kGreen},
                {{102, 102}, kBlue},
                {{102, 98}, kBlack},
                {{210, 190}, kBlack},
                {{190, 210}, kBlack}});
}

TEST_F(RenderTest, ParallaxLayersLagBehindTheCamera) {
  auto* camera = place(create<Node>(), {-400, 0});
  // The layer moves by a quarter of the camera's -400, so it stands at 300 - 100 = 200.
  camera->createChild<ParallaxNode>()->addLayer(create<ColorLayer>(kRed, Size{10, 10}), 0, {0.25f, 0}, {300, 5});
  EXPECT_EQ(Screenshot().getInkBox(), (Rect{200, 5, 10, 10}));
}

TEST_F(RenderTest, BatchingKeepsTheOrderOfWhatOverlaps) {
  const Color colors[] = {kRed, kGreen, kBlue};
  SpriteFrame* frames[] = {plain(kRed), plain(kGreen), plain(kBlue)};
  // Starts from its default seed, so the layout is the same on each run.
  std::minstd_rand dice;
  std::vector<std::pair<Rect, Color>> laid;
  for (int i = 0; i < 300; ++i) {
    const Vec2 corner{static_cast<float>(dice() % 1240), static_cast<float>(dice() % 680)};
    laid.emplace_back(place(create<Sprite>(frames[i % 3]), corner)->getBoundingBox(), colors[i % 3]);
  }
  const Screenshot shot;
  EXPECT_LE(shot.getStats().drawCalls, 15);
  // Walks the window in steps of 7. The half keeps each point off the sprites' edges, which lie on
  // whole numbers. The search runs backwards through `laid`, because the sprite placed last is on
  // top.
  for (Vec2 point{0.5f, 0.5f}; point.y < 720; point = point.x < 1270 ? point + Vec2{7, 0} : Vec2{0.5f, point.y + 7}) {
    const auto top = std::find_if(laid.rbegin(), laid.rend(), [&](auto& one) { return one.first.contains(point); });
    ASSERT_TRUE(shot.shows(point, top == laid.rend() ? kBlack : top->second)) << point.x << ',' << point.y;
  }
}

TEST_F(RenderTest, ABatchRisesToTheNextOfItsTextureWhenNothingBetweenOverlapsIt) {
  // A score below a plate, and its digits above it: the score joins the digits unless the plate covers some of it.
  struct Case {
    float score;
    int drawCalls;
    std::initializer_list<std::pair<Vec2, Color>> pixels;
  };
  // At 0 the score ends at x = 40, clear of the plate, and joins the digits in one call. At 90 it
  // reaches x = 130 under the plate that starts at 100; joining would paint (110, 20) red, so a
  // third call is due.
  for (const Case& laid : {Case{0, 2, {{{20, 20}, kRed}, {{110, 20}, kGreen}, {{140, 20}, kRed}}},
                           Case{90, 3, {{{95, 20}, kRed}, {{110, 20}, kGreen}, {{140, 20}, kRed}}}}) {
    SCOPED_TRACE(laid.score);
    scene()->removeAllChildren();
    SpriteFrame* digits = plain(kRed);
    place(create<Sprite>(digits), {laid.score, 0});
    place(create<Sprite>(plain(kGreen)), {100, 0});
    place(create<Sprite>(digits), {120, 0});
    EXPECT_EQ(Screenshot().getStats().drawCalls, laid.drawCalls);
    expectPixels(laid.pixels);
  }
}

TEST_F(RenderTest, WhatCannotBeSeenIsNotDrawn) {
  scene()->createChild<ColorLayer>(kRed);
  scene()->createChild<ColorLayer>(kBlue);
  // Spans -50 to -10, wholly off the screen.
  place(create<Sprite>(plain(kRed)), {-50, 0});
  place(create<Sprite>(paint(1280, 720, [](int x, int y) { return y > 720 - x / 4 ? kGreen : kTransparent; })), {});
  const Screenshot shot;
  // Blue fills the window once and the green wedge adds 1280 x 320 / 2, about 22% of it. That
  // leaves no room for the covered red layer.
  EXPECT_LT(shot.getStats().overdraw, 1.25f);
  EXPECT_EQ(shot.getStats().drawCalls, 3);
  for (float x = 16; x < 1280; ++x) {
    ASSERT_TRUE(shot.shows({x, x / 4 - 2}, kGreen) && shot.shows({x, x / 4 + 1}, kBlue) && shot.shows({x, 0}, kGreen))
        << x;
  }
}

TEST_F(RenderTest, ATurnedSpriteStaysBehindTheGroundItSticksOutOf) {
  SpriteFrame* soil = plain(kGreen, 80);
  place(create<Sprite>(soil), {0, 0});
  place(create<Sprite>(plain(kRed, 80)), {380, 40})->setRotation(5);
  // Uses the same texture as the tile at the origin, drawn before the red sprite. Joining these
  // tiles to that earlier batch would put them behind the red, and (420, 60) would show it.
  for (float x : {320, 400, 480}) place(create<Sprite>(soil), {x, 0});
  expectPixels({{{420, 60}, kGreen}, {{420, 100}, kRed}});
}

TEST_F(RenderTest, OnlySolidGroundSparesTheBackdropBehindIt) {
  place(create<Sprite>(paint(1280, 720, [](int, int y) { return y < 360 ? kBlue : kRed; })), {});
  SpriteFrame* soil = plain(kGreen, 80);
  SpriteFrame* cave = paint(80, 80, [](int x, int y) { return x / 8 == 5 && y / 8 == 5 ? kTransparent : kGreen; });
  for (float y : {160, 80, 0}) {
    // The tiles sit half a pixel to the left, so their seams fall inside pixels; the extra tile at
    // 1280 closes the gap this leaves at the right edge.
    for (int x = 0; x <= 1280; x += 80) {
      // Leaves out the lowest tile at 400, and the cave tiles at 800 have a clear square in them.
      // Through both the backdrop has to stay visible, at (440, 40) and (843, 36).
      if (x != 400 || y > 0) place(create<Sprite>(x == 800 ? cave : soil), {x - 0.5f, y});
    }
  }
  // The ground takes 240 of 720 rows, so drawing the whole backdrop beneath it would come to about
  // 1.33.
  EXPECT_LT(Screenshot().getStats().overdraw, 1.15f);
  expectPixels({{{440, 40}, kRed},
                {{843, 36}, kRed},
                {{100, 239}, kGreen},
                {{100, 240}, kRed},
                {{100, 358}, kRed},
                {{100, 361}, kBlue}});
}

TEST_F(RenderTest, WallsAndCeilingsSpareTheBackdropAsGroundDoes) {
  place(create<Sprite>(paint(1280, 720, [](int, int y) { return y < 360 ? kBlue : kRed; })), {});
  // Rows from the top down, as a map lays them, with a gap between the wall and the ground.
  SpriteFrame* soil = plain(kGreen, 80);
  for (float y = 640; y >= 0; y -= 80) {
    // Skipping the row at 320 leaves the backdrop open from y = 320 to 400, across its change of
    // colour at 360.
    for (float x = 0; x < 1280 && y != 320; x += 80) place(create<Sprite>(soil), {x, y});
  }
  // Tiles cover eight ninths of the window, so a whole backdrop behind them would bring this to
  // about 1.89.
  EXPECT_LT(Screenshot().getStats().overdraw, 1.15f);
  expectPixels({{{100, 319}, kGreen},
                {{100, 321}, kRed},
                {{100, 359}, kRed},
                {{100, 361}, kBlue},
                {{100, 399}, kBlue},
                {{100, 401}, kGreen},
                {{1270, 715}, kGreen}});
}

}  // namespace
