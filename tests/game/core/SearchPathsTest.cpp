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
  view.setDesignResolution(UIElement::kCanvas, engine::ResolutionPolicy::FixedHeight);
  addAssetSearchPaths(view);
  ASSERT_TRUE(engine::SpriteFrameCache::get().addSheet("tiles_1.plist"));
  const engine::SpriteFrame* sheet = engine::SpriteFrameCache::get().findFrame("../images/1x/tiles_1");
  EXPECT_EQ(sheet->getTexture()->getSize().width, GetParam().sheetWidth);
  EXPECT_EQ(sheet->getSize().width, 1344);  // in design pixels, whichever it is
}

INSTANTIATE_TEST_SUITE_P(Screens, SearchPaths,
                         testing::Values(Screen{{1280, 720}, 1344}, Screen{{960, 540}, 1344},
                                         Screen{{1920, 1080}, 2016}, Screen{{2400, 1080}, 2016}));

}  // namespace
