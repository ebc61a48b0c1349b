/*
 * Draws a real map twice, with and without its tile properties, and compares the two pictures and
 * their drawing costs. Leaving out the clear parts of tiles must save overdraw without a visible
 * change.
 */
#include <cstdlib>

#include "engine/render/SpriteFrameCache.h"
#include "game/stages/TiledMap.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {

constexpr int kFaint = 8;  // of 255; what filtering may change

int countDifferences(const engine::Image& first, const engine::Image& second) {
  int count = 0;
  for (int i = 0; i < first.getWidth() * first.getHeight(); ++i) {
    const engine::Color a = first.data()[i];
    const engine::Color b = second.data()[i];
    // Counts a pixel once if its worst colour channel is off by more than the limit: 8 passes, 9
    // counts. Alpha is ignored, and the second image must be at least as large as the first.
    count += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kFaint;
  }
  return count;
}

class TileDrawing : public GameTest {
 protected:
  static Screenshot show(const TiledMapInfo& map, Vec2 position) {
    scene()->removeAllChildren();
    for (const TiledLayerInfo& info : map.layers) {
      TiledLayer* layer = TiledMap::parseLayer(info, map, true);
      layer->setPosition(position);
      scene()->addChild(layer);
    }
    // Builds the screenshot here, after the layers are in the scene.
    return {};
  }
};

TEST_F(TileDrawing, LeavingOutTheClearPartsOfTilesChangesOnlyTheOverdraw) {
  const RefPtr<TiledMapInfo> map = TiledMapInfo::create("maps/test-terrain.tmx");
  ASSERT_TRUE(map);
  ASSERT_TRUE(engine::SpriteFrameCache::get().addSheet(map->tilesets.front().name + ".plist"));
  // Fractions of a pixel make filtering blend neighbouring pixels at tile edges, where a wrongly
  // trimmed tile would show a seam.
  const Vec2 betweenPixels{-1300.3f, -0.4f};

  const Screenshot trimmed = show(*map, betweenPixels);
  // Without the properties the layers draw whole tiles. This alters the shared map, so the trimmed
  // picture has to be taken first.
  map->tileProperties.clear();
  const Screenshot whole = show(*map, betweenPixels);

  EXPECT_EQ(countDifferences(trimmed.getImage(), whole.getImage()), 0);
  EXPECT_LT(trimmed.getStats().overdraw, 0.9f * whole.getStats().overdraw);
  EXPECT_LE(trimmed.getStats().drawCalls, 3);  // clear tiles behind, solid ones, clear ones in front
}

}  // namespace
