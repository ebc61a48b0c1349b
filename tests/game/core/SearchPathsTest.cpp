/*
 * Checks which of two resolutions of a sprite sheet is loaded for a given screen, and how loaded
 * sheets change when the drawn size does. The view's design resolution is set first, then the
 * search paths are added from it, and sheets are loaded by a name that is the same for both
 * resolutions. The texture width tells which one was taken. Later changes go through
 * followDrawnSize, whose effect arrives only after some frames have run.
 */
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/View.h"
#include "game/core/SearchPaths.h"
#include "game/ui/UIElement.h"
#include "support/EngineTest.h"

namespace {

struct Screen {
  Size pixels;
  float sheetWidth;  // in texels
};

class SearchPaths : public EngineTest, public testing::WithParamInterface<Screen> {};

TEST_P(SearchPaths, AScreenNoFinerThanTheDesignTakesTheSheetsDrawnForIt) {
  engine::View view;
  view.setFrameSize(GetParam().pixels);
  // The view needs its frame size and design resolution before addAssetSearchPaths, which chooses
  // by them.
  view.setDesignResolution(UIElement::kCanvas, engine::ResolutionPolicy::FixedHeight);
  addAssetSearchPaths(view);
  ASSERT_TRUE(engine::SpriteFrameCache::get().addSheet("tiles_1.plist"));
  const engine::SpriteFrame* sheet = engine::SpriteFrameCache::get().findFrame("../images/1x/tiles_1");
  // The fine sheet is 1.5 times as wide: 1344 * 1.5 = 2016.
  EXPECT_EQ(sheet->getTexture()->getSize().width, GetParam().sheetWidth);
  EXPECT_EQ(sheet->getSize().width, 1344);  // in design pixels, whichever it is
}

// The second screen is smaller than the first and still gets the coarse sheet. The last two differ
// in width alone and get the same sheet, as the policy fixes the height.
INSTANTIATE_TEST_SUITE_P(Screens, SearchPaths,
                         testing::Values(Screen{{1280, 720}, 1344}, Screen{{960, 540}, 1344},
                                         Screen{{1920, 1080}, 2016}, Screen{{2400, 1080}, 2016}));

class SheetsThatFollowTheScreen : public EngineTest {
 protected:
  SheetsThatFollowTheScreen() {
    view.setDesignResolution(UIElement::kCanvas, engine::ResolutionPolicy::FixedHeight);
    addAssetSearchPaths(view);
  }

  static float sheetWidth(const engine::SpriteFrame& frame) { return frame.getTexture()->getSize().width; }

  engine::View view;  // the window of 1280x720 that the game started in
  engine::SpriteFrameCache& frames = engine::SpriteFrameCache::get();
};

TEST_F(SheetsThatFollowTheScreen, SwapsTheTwinsInPlaceAndLetsTheOldTexturesGo) {
  ASSERT_TRUE(frames.addSheet("tiles_1.plist"));
  // These references are held across the swap to show that the frame object itself stays and just
  // its texture is replaced. Code that keeps a pointer to a frame depends on that.
  const RefPtr<engine::SpriteFrame> frame = frames.findFrame("../images/1x/tiles_1");
  const RefPtr<engine::Sprite> shown = create<engine::Sprite>(frame.get());
  const Size size = frame->getSize();
  RefPtr<engine::Texture> coarse = frame->getTexture();

  followDrawnSize(view, {1920, 1080});
  EXPECT_EQ(sheetWidth(*frame), 1344) << "until the fine sheet is decoded";
  ASSERT_TRUE(runUntil([&] { return sheetWidth(*frame) == 2016; }));
  EXPECT_EQ(frame->getDensity(), 1.5f);
  EXPECT_EQ(frame->getSize(), size) << "in design pixels, as before";
  EXPECT_EQ(shown->getFrame(), frame.get()) << "what shows it shows the fine one";
  EXPECT_EQ(frames.findFrame("../images/1x/tiles_1"), frame.get());
  // The one reference left is the local variable.
  EXPECT_EQ(coarse->getReferenceCount(), 1) << "the frames and the cache let go of the coarse texture";
  // With this the old texture has no owner, so the way back cannot lean on the one held here.
  coarse = nullptr;

  followDrawnSize(view, {1280, 720});
  ASSERT_TRUE(runUntil([&] { return sheetWidth(*frame) == 1344; }));
  EXPECT_EQ(frame->getDensity(), 1);
}

TEST_F(SheetsThatFollowTheScreen, TheLastChangeOfSizeWinsAndASheetLoadedMeanwhileFollowsIt) {
  ASSERT_TRUE(frames.addSheet("tiles_1.plist"));
  const RefPtr<engine::SpriteFrame> frame = frames.findFrame("../images/1x/tiles_1");
  followDrawnSize(view, {1920, 1080});
  followDrawnSize(view, {1920, 1080});  // the same again, which changes nothing
  // Loaded while the fine textures are still on their way, so this sheet has to join the switch
  // along with the older one.
  ASSERT_TRUE(frames.addSheet("common.plist"));
  followDrawnSize(view, {1280, 720});
  // No frame runs between these calls, so the second overtakes the first. 1600x900 is finer than
  // 1280x720 and there is no sheet in between, so it takes the one with density 1.5.
  followDrawnSize(view, {1600, 900});
  run(30);
  EXPECT_EQ(sheetWidth(*frame), 2016);
  EXPECT_EQ(frames.findFrame("panel")->getDensity(), 1.5f);

  // Back to the window, and a sheet loaded before its twin's texture is there.
  followDrawnSize(view, {1280, 720});
  // The switch back is pending at this point. A sheet that arrives now must end up coarse like the
  // others, whichever it was first loaded as.
  ASSERT_TRUE(frames.addSheet("grounds.plist"));
  run(30);
  EXPECT_EQ(sheetWidth(*frame), 1344);
  EXPECT_EQ(frames.findFrame("panel")->getDensity(), 1);
  const auto* bridge = frames.findFrame("bridge_center");
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(bridge->getDensity(), 1);
}

}  // namespace
