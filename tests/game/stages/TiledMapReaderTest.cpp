/*
 * Tests the map reader on a sample that uses many features, on damaged maps, on files saved again
 * by the Tiled editor, and on random changes. Each text is written to an asset and read from
 * there; a map that cannot be used comes back as null, not as a partial one. The editor test needs
 * the tiled command installed.
 */
#include <cstdlib>

#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "game/stages/TiledMap.h"
#include "support/GameTest.h"
#include "support/Paths.h"

namespace {

// A little of everything the reader knows.
constexpr const char* kSampler = R"(<map orientation="orthogonal" width="3" height="2" tilewidth="52" tileheight="52">
 <properties><property name="zoneIndex" value="4"/><property name="zoneIndex" value="9"/></properties>
 <tileset firstgid="1" name="sheet" tilewidth="52" tileheight="52" spacing="4" margin="2" tilecount="9" columns="3">
  <image source="sheet.png" width="168" height="168"/>
 </tileset>
 <tileset firstgid="10" source="outside.tsx"/>
 <layer name="back" width="3" height="2" opacity="0.5" visible="0"><data encoding="csv">
1,0,3,
2147483653,11,12
</data></layer>
 <objectgroup name="things">
  <object id="7" name="slope" type="x" x="100.9" y="20" width="52" height="30">
   <properties><property name="type" value="1"/><property name="type" value="0"/></properties>
   <polygon points="0,0 52,0 52,-10.5"/>
  </object>
 </objectgroup>
 <layer name="front" width="3" height="2"><data><tile gid="2"/><tile/><tile gid="4"/></data></layer>
 <layer name="packed" width="3" height="2">
  <data encoding="base64" compression="zlib">eJxjZGBgYAJiZiBmAWJWIGYDYgAA+AAW</data>
 </layer>
</map>)";

// A tileset without a common sheet, where each tile names its own picture. The map gives it the
// first id 10, so its tile 1 is id 11.
constexpr const char* kOutsideTileset =
    R"(<tileset name="props" tilewidth="52" tileheight="52" tilecount="3" columns="0">
 <tile id="0"><image source="a.png"/></tile>
 <tile id="1"><properties><property name="soft" value="true"/></properties><image source="b.png"/></tile>
</tileset>)";

class MapReader : public GameTest {
 protected:
  // The sample refers to this file, so it must exist before any test reads the sample.
  MapReader() { writeAsset("outside.tsx", kOutsideTileset); }

  RefPtr<TiledMapInfo> read(const std::string& text) const { return TiledMapInfo::create(writeAsset("m.tmx", text)); }
};

TEST_F(MapReader, ReadsLayersTilesetsAndObjects) {
  const auto map = read(kSampler);
  ASSERT_TRUE(map);
  // Of two map properties with one name the first wins, but for the object further down the last
  // one does, even over the attribute of that name.
  EXPECT_EQ(map->properties.at("zoneIndex"), Value("4"));
  EXPECT_EQ(map->tileProperties.at(11).at("soft"), Value("true"));
  EXPECT_EQ(map->findTileset(12)->imageSources, (std::vector<std::string>{"a.png", "b.png"}));
  // Three tiles from id 10 on end at 12, although only two of them have pictures.
  EXPECT_EQ(map->findTileset(13), nullptr);
  // Without its flip flag, id 6 is the sixth tile: column 2, row 1 of three columns. With a margin
  // of 2 and a step of 52 + 4, that gives x = 2 + 2 * 56 = 114 and y = 2 + 56 = 58.
  EXPECT_EQ(map->tilesets[0].getRectForGid(kGidFlippedHorizontally | 6), (Rect{114, 58, 52, 52}));

  ASSERT_EQ(map->layers.size(), 3u);
  // 2147483653 is 2^31 + 5: the top bit is the horizontal flip and the rest the tile id.
  EXPECT_EQ(map->layers[0].tiles, (std::vector<Gid>{1, 0, 3, kGidFlippedHorizontally | 5, 11, 12}));
  // Only three of the six cells are listed, and the others stay empty.
  EXPECT_EQ(map->layers[1].tiles, (std::vector<Gid>{2, 0, 4, 0, 0, 0}));
  EXPECT_EQ(map->layers[2].tiles, (std::vector<Gid>{1, 2, 3, 4, 5, 6}));
  // Half of 255 is 127.5, which is cut to 127.
  EXPECT_EQ(std::pair(map->layers[0].visible, map->layers[0].opacity), std::pair(false, std::uint8_t{127}));
  // Object groups count in the layer order too, so "front" is at 2 although it is the second tile
  // layer.
  EXPECT_EQ(std::pair(map->objectGroups[0].layerIndex, map->layers[1].layerIndex), std::pair(1, 2));

  const Value slope = map->objectGroups[0].getObject("slope");
  EXPECT_EQ(slope["type"], Value("0"));
  // The map is 2 * 52 = 104 high and y is turned to point up from the bottom, so the object's
  // lower edge lies at 104 - 20 - 30 = 54. Its x of 100.9 loses the fraction.
  EXPECT_EQ(std::pair(slope["x"].asFloat(), slope["y"].asFloat()), std::pair(100.0f, 104.0f - 20 - 30));
  EXPECT_EQ(slope["points"].asVector().at(2), Value(ValueMap{{"x", 52}, {"y", -10}}));
}

TEST_F(MapReader, RefusesDamagedMapsAndIgnoresMisplacedElements) {
  // A tileset that names itself must end in a refusal and not in endless reading.
  writeAsset("loop.tsx", R"(<tileset source="loop.tsx"/>)");
  // Two negative sides multiply to a positive 4, so checking only the number of cells would let
  // that layer through. The last case holds elements outside their proper parents, which are
  // skipped without spoiling the map.
  const std::pair<const char*, bool> cases[] = {
      {R"(<layer width="2" height="2"><data encoding="csv">1,2,3</data></layer>)", false},
      {R"(<layer width="2" height="2"><data encoding="base64">AQAAAA==</data></layer>)", false},
      {R"(<layer width="1" height="1"><data encoding="base64" compression="zlib">AQAAAA==</data></layer>)", false},
      {R"(<layer width="2000000000" height="2000000000"><data/></layer>)", false},
      {R"(<layer width="-2" height="-2"><data/></layer>)", false},
      {R"(<layer>)", false},
      {R"(<tileset firstgid="1" source="loop.tsx"/>)", false},
      {R"(<tileset firstgid="1" source="absent.tsx"/>)", false},
      {R"(<data encoding="csv">1</data><tile id="1"/><image source="a"/><object/><polygon points="1,1"/>)", true},
  };
  for (const auto& [body, readable] : cases) {
    EXPECT_EQ(read(format("<map>%s</map>", body)) != nullptr, readable) << body;
  }
  // Zero, not a number, too large for a float, and missing altogether: a map with a size of its
  // own needs a usable tile size.
  for (const char* tile : {R"(tilewidth="0" tileheight="52")", R"(tilewidth="52" tileheight="nan")",
                           R"(tilewidth="1e39" tileheight="52")", ""}) {
    EXPECT_FALSE(read(format(R"(<map width="3" height="2" %s/>)", tile))) << tile;
  }
  // Its ground would not be seen, nor a tile that no tileset holds; an empty cell and a flipped tile are no such tile.
  EXPECT_FALSE(read(R"(<map width="1" height="1" tilewidth="52" tileheight="52">
    <layer width="1" height="1"><data encoding="csv">1</data></layer></map>)"));
  // Ids 1 and 2 exist in the first two cases; 2147483650 is tile 2 flipped, while 3 is one past
  // the end. A tileset with a count of zero, or none given, holds no tile.
  for (const auto& [tileset, cells, readable] : std::initializer_list<std::tuple<const char*, const char*, bool>>{
           {R"(firstgid="1" tilecount="2")", "0,2147483650,1", true},
           {R"(firstgid="1" tilecount="2")", "0,0,3", false},
           {R"(firstgid="100000" tilecount="2")", "1,0,0", false},
           {R"(firstgid="1" tilecount="0")", "1,0,0", false},
           {R"(firstgid="1")", "0,1,0", false},
       }) {
    const std::string layer = format(R"(<layer width="3" height="1"><data encoding="csv">%s</data></layer>)", cells);
    const std::string map = format("<map><tileset %s/>%s</map>", tileset, layer.c_str());
    EXPECT_EQ(read(map) != nullptr, readable) << map;
  }
  EXPECT_FALSE(TiledMapInfo::create("absent.tmx"));
}

TEST_F(MapReader, AgreesWithTiledInEveryEncoding) {
  const std::string name = "maps/test-terrain.tmx";
  const auto original = TiledMapInfo::create(name);
  ASSERT_TRUE(original);
  const std::string folder = engine::files::getWritablePath();

  for (const char* encoding :
       {"", R"( encoding="csv")", R"( encoding="base64")", R"( encoding="base64" compression="gzip")",
        R"( encoding="base64" compression="zlib")"}) {
    SCOPED_TRACE(encoding);
    // Tiled saves every layer in the encoding of the last one that it read.
    std::string text = engine::files::read(name).value();
    // Goes in as the last layer, to set the encoding that the editor will use. The saved map
    // therefore has one layer more than the original, and the comparison covers only the
    // original's.
    text.insert(text.find("</map>"), format(R"(<layer width="1" height="1"><data%s/></layer>)", encoding));
    const std::string tileset = R"(<tileset firstgid="1" source=")";
    // The copy lies in another folder, so the tileset's relative path gets the full path of the
    // maps folder put before it.
    text.insert(text.find(tileset) + tileset.size(), projectPath("assets/maps/"));
    // A home folder of its own keeps the user's settings out of it, the offscreen platform needs
    // no display, and the time limit stops a hanging editor.
    const std::string command =
        format("HOME='%s' QT_QPA_PLATFORM=offscreen timeout 60 tiled --export-map tmx '%s' '%ssaved.tmx'",
               folder.c_str(), writeAsset("given.tmx", text).c_str(), folder.c_str());
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::string savedText = engine::files::read(folder + "saved.tmx").value();
    // The first data element must be the one with the wanted encoding; otherwise the test would
    // pass without having tried it.
    EXPECT_EQ(savedText.find("<data"), savedText.find(format("<data%s>", encoding)));
    const auto saved = read(savedText);
    ASSERT_TRUE(saved);
    for (std::size_t i = 0; i < original->layers.size(); ++i) {
      EXPECT_EQ(saved->layers.at(i).tiles, original->layers[i].tiles);
    }
  }
}

/// One random change: a value swapped for an awkward one, a line copied elsewhere or dropped, or a byte overwritten.
std::string mutated(std::string text) {
  using engine::random::between;
  // Holds limits of number types, words that the reader knows but in the wrong place, and the name
  // of the map file itself, which can make a file refer to itself.
  static const std::vector<std::string> kAwkward = {"",           "-1",  "0",     "2147483647", "1e39",
                                                    "4294967295", "x",   "csv",   "gzip",       "hexagonal",
                                                    "isometric",  "odd", "m.tmx", "7"};
  const auto anywhere = [&] { return static_cast<std::size_t>(between(0, static_cast<int>(text.size()) - 1)); };
  // Gives the start and length of the text between the two marks, searching from a random place.
  // With no opening mark left, the start is held within the text, and a missing closing mark
  // stands for the end, so the edits below stay in range. The text needs at least two characters.
  const auto enclosed = [&](const char* open, char close) {
    const std::size_t start = std::min(text.find(open, anywhere()), text.size() - 2) + std::string_view(open).size();
    return std::pair(start, std::min(text.find(close, start), text.size()) - start);
  };
  // Half of the draws swap a value, and the other three kinds get one sixth each.
  const int kind = between(0, 5);
  const auto [start, length] = kind < 3 ? enclosed("=\"", '"') : enclosed("\n", '\n');
  if (kind < 3) return text.replace(start, length, kAwkward[between(0, static_cast<int>(kAwkward.size()) - 1)]);
  // The copied line goes in right after a random closing bracket, so elements also land inside the
  // wrong parents.
  if (kind == 3) return text.insert(enclosed(">", '>').first, text.substr(start, length));
  if (kind == 4) return text.erase(start, length);
  text[anywhere()] = static_cast<char>(between(0, 255));
  return text;
}

// The sanitizers are the judge. FENDREL_FUZZ_ROUNDS makes it a long run.
TEST_F(MapReader, SurvivesFuzzing) {
  const char* rounds = std::getenv("FENDREL_FUZZ_ROUNDS");
  int readable = 0;
  for (int round = 0; round < (rounds ? std::atoi(rounds) : 1500); ++round) {
    std::string text = kSampler;
    // One to four changes on a fresh sample, so damage does not pile up from round to round.
    for (int change = 0; change <= round % 4; ++change) text = mutated(text);
    readable += create<TiledMap>(writeAsset("m.tmx", text), true) != nullptr;
    run();
  }
  // Shows that some changed maps were still accepted; a reader that refused everything would
  // otherwise pass.
  EXPECT_GT(readable, 0);
}

}  // namespace
