/*
 * Checks on screenshots that tile layers draw the right tile, the right way round, in the right
 * place. The fixture paints a sheet of two tiles, and each test wraps its layers in a small map
 * text, shows it and looks at the pixels. Positions are measured from the bottom left, with y
 * pointing up.
 */
#include "game/stages/TiledMap.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0};

class TileLayers : public GameTest {
 protected:
  /// Two tiles of 40 px: a green one, and a white one with its top left eighth red.
  TileLayers() {
    engine::Image sheet(80, 40, engine::kWhite);
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) sheet.at(x, y) = kGreen;
      // The red patch is 20 px wide and 10 px high, so each of the eight flips and turns puts it
      // in a different place.
      for (int x = 40; x < 60 && y < 10; ++x) sheet.at(x, y) = kRed;
    }
    // Writing an empty asset first yields the path that the picture is then saved to.
    sheet.savePng(writeAsset("sheet.png", ""));
  }

  TiledMap* show(const std::string& mapAttributes, const std::string& layers) const {
    const std::string text = "<map tilewidth='40' tileheight='40' " + mapAttributes + ">" +
                             "<tileset firstgid='1' tilewidth='40' tileheight='40' tilecount='2' columns='2'>" +
                             "<image source='sheet.png' width='80' height='40'/></tileset>" + layers + "</map>";
    // Leaves one map in the scene, so a pointer from an earlier call must not be used after this.
    scene()->removeAllChildren();
    return scene()->createChild<TiledMap>(writeAsset("map.tmx", text), true);
  }

  static std::string layer(const char* attributes, const std::string& csv) {
    return format("<layer name='tiles' %s><data encoding='csv'>%s</data></layer>", attributes, csv.c_str());
  }
};

TEST_F(TileLayers, FlipsTurnATileAsTiledDoes) {
  const Gid h = kGidFlippedHorizontally, v = kGidFlippedVertically, d = kGidFlippedDiagonally;
  // The diagonal flip comes first: it turns the patch into one 10 wide and 20 high at the top
  // left, and the horizontal flip then moves it to the right, around {35, 25}.
  const std::pair<Gid, Vec2> redSpots[] = {{0, {15, 35}}, {h, {25, 35}},     {v, {15, 5}},     {h | v, {25, 5}},
                                           {d, {5, 25}},  {d | h, {35, 25}}, {d | v, {5, 15}}, {d | h | v, {35, 15}}};
  for (const auto& [flips, spot] : redSpots) {
    show("", layer("width='1' height='1'", std::to_string(flips | 2)));
    EXPECT_TRUE(Screenshot().shows(spot, kRed)) << std::hex << flips;
  }
}

TEST_F(TileLayers, TheTilesInTheWindowAreDrawnWhereverItScrolls) {
  std::string row;
  for (int column = 0; column < 200; ++column) row += "1,";
  // The hidden layer is two tiles high, so drawing it by mistake would make the ink box 80 high
  // instead of 40.
  TiledMap* map = show("", layer("width='200' height='1'", row) + layer("width='1' height='2' visible='0'", "1,1"));
  // The row is 200 * 40 = 8000 px long, so -6720 puts its end exactly at the right edge of the
  // 1280 px window. The offsets -130 and -255 cut through tiles, and the last one scrolls back.
  for (const float x : {0.0f, -130.0f, -6720.0f, -255.0f}) {
    map->setPositionX(x);
    EXPECT_EQ(Screenshot().getInkBox(), (Rect{0, 0, 1280, 40})) << x;
  }
}

TEST_F(TileLayers, CellsLieWhereTheOrientationPutsThem) {
  // For the middle cell of three by three. With a hexagon side of 20, rows lie (40 + 20) / 2 = 30
  // px apart, and the odd row moves half a tile to the right: 40 + 20 = 60.
  const std::pair<const char*, Vec2> cases[] = {
      {"orientation='orthogonal'", {40, 40}},
      {"orientation='isometric'", {40, 40}},
      {"orientation='staggered'", {60, 20}},
      {"orientation='hexagonal' hexsidelength='20' staggeraxis='y' staggerindex='odd'", {60, 30}},
      {"orientation='hexagonal' hexsidelength='20' staggeraxis='x' staggerindex='even'", {30, 60}},
  };
  for (const auto& [attributes, position] : cases) {
    const TiledLayer* tiles = show(attributes, layer("width='3' height='3'", "0,0,0,0,1,0,0,0,0"))->getLayer("tiles");
    EXPECT_EQ(tiles->getPositionAt({1, 1}), position) << attributes;
    EXPECT_EQ(Screenshot().getInkBox(), Rect::at(tiles->getPosition() + position, {40, 40})) << attributes;
  }
}

}  // namespace
