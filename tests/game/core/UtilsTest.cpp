/*
 * Tests a set of independent helpers: time and colour formatting, splitting text, tolerant reads
 * of JSON members, collecting the numbered frames of an animation, and finding a picture's file.
 * The frame tests load a sprite sheet first, because the helper looks frames up by name in the
 * shared cache.
 */
#include <rapidjson/document.h>

#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/core/Utils.h"
#include "support/GameTest.h"

namespace {

using Utilities = GameTest;

TEST_F(Utilities, FormatAndSplitText) {
  // 3599 is 59 * 60 + 59, and hours appear once there is one. 90061 is 86400 + 3600 + 60 + 1,
  // written either as one day and an hour or as 25 hours.
  EXPECT_EQ(Utils::getTimeStringFromSec(3599), "59:59");
  EXPECT_EQ(Utils::getTimeStringFromSec(3661), "01:01:01");
  EXPECT_EQ(Utils::toDayHourMinString(90061), "01D : 01h : 01m");
  EXPECT_EQ(Utils::toHourMinSecString(90061), "25h : 01m : 01s");
  // Two hex digits make a channel: 00 is 0 and 80 is 128. The missing blue becomes 255.
  EXPECT_EQ(Utils::stringToColor("0080"), (Color{0, 128, 255}));
  // Empty parts at the start and in the middle are kept, but the one after the last comma is
  // dropped.
  EXPECT_EQ(Utils::parseString(",a,,c,", ','), (std::vector<std::string>{"", "a", "", "c"}));
}

TEST_F(Utilities, JsonMembersOfTheWrongKindDoNotAbort) {
  rapidjson::Document json;
  json.Parse(R"({"number": 1, "text": "a"})");
  // A number asked for as a bool gives false, not the default of true, whereas the other getters
  // fall back to their defaults. The last one is handed a string instead of an object.
  EXPECT_FALSE(Utils::getBool(json, "number", true));
  EXPECT_EQ(Utils::getInt(json, "text", 7), 7);
  EXPECT_EQ(Utils::getString(json, "number", "none"), "none");
  EXPECT_EQ(Utils::getFloat(json["text"], "number", 2), 2);
}

TEST_F(Utilities, AnAnimationTakesTheNumberedFramesThatThereAre) {
  engine::SpriteFrameCache& frames = engine::SpriteFrameCache::get();
  ASSERT_TRUE(frames.addSheet("store.plist"));
  // Note that last stands before first, as in getAnimation. A range that runs backwards is empty,
  // and a number without a frame, such as shop_btn_3, is skipped. The format must hold exactly one
  // integer conversion: "%s", "%n" or a second "%d" would make a printf-style call use arguments
  // it was not given, so such formats give no frames.
  const struct {
    const char* format;
    int last, first;
    std::vector<const char*> names;
  } cases[] = {
      {"shop_goldpack_%d", 3, 1, {"shop_goldpack_1", "shop_goldpack_2", "shop_goldpack_3"}},
      {"shop_goldpack_%d", 2, 2, {"shop_goldpack_2"}},
      {"shop_goldpack_%d", 1, 2, {}},
      {"shop_btn_%d", 4, 2, {"shop_btn_2", "shop_btn_4"}},
      {"shop_goldpack_%01d", 1, 1, {"shop_goldpack_1"}},
      {"shop_goldpack_%s", 1, 1, {}},
      {"shop_goldpack_%d%n", 1, 1, {}},
      {"shop_goldpack_%d%d", 1, 1, {}},
      {"shop_goldpack_%", 1, 1, {}},
      {"shop_goldpack_1", 1, 1, {}},
  };
  for (const auto& [format, last, first, names] : cases) {
    std::vector<engine::SpriteFrame*> expected;
    // If a name listed here were missing from the sheet, this would add a null, which the
    // comparison would then show.
    for (const char* name : names) expected.push_back(frames.findFrame(name));
    std::vector<engine::SpriteFrame*> animation;
    for (const auto& frame : Utils::getAnimation(format, last, first)) animation.push_back(frame);
    EXPECT_EQ(animation, expected) << format << ' ' << first << " to " << last;
  }
}

TEST_F(Utilities, AnAnimationTakesAFormatOfAnyLength) {
  // The format is over 20,000 characters long, so a fixed buffer would cut off the number at its
  // end. The "%%" in the middle has to come out as a single '%' to match the frame's name.
  const std::string half(10000, 'x');
  const std::string format = half + "%%" + half;
  const std::string frame = half + '%' + half + "_7";
  writeAsset("long.plist", "<plist><dict><key>frames</key><dict><key>" + frame +
                               "</key><dict><key>frame</key><string>{{0,0},{1,1}}</string>"
                               "<key>sourceColorRect</key><string>{{0,0},{1,1}}</string>"
                               "<key>sourceSize</key><string>{1,1}</string></dict></dict>"
                               "<key>metadata</key><dict><key>textureFileName</key><string>long.png</string></dict>"
                               "</dict></plist>");
  // writeAsset is used for the path it returns, and the one-pixel picture then replaces the empty
  // file.
  engine::Image(1, 1).savePng(writeAsset("long.png", ""));
  ASSERT_TRUE(engine::SpriteFrameCache::get().addSheet("long.plist"));
  const std::vector<RefPtr<engine::SpriteFrame>> animation = Utils::getAnimation(format + "_%d", 8, 6);
  // Of the numbers 6 to 8 just 7 exists.
  ASSERT_EQ(animation.size(), 1);
  EXPECT_EQ(animation[0], engine::SpriteFrameCache::get().findFrame(frame));
  // A lone '%' at the end spoils a format that is otherwise good.
  EXPECT_TRUE(Utils::getAnimation(format + "_%d%", 8, 6).empty());
}

TEST_F(Utilities, APictureResolvesToItsPreferredFile) {
  writeAsset("images/sample.jpg", "");
  writeAsset("images/sample.png", "");
  EXPECT_EQ(Utils::getFilePath("sample"), "sample.png");
  // A name that already has its extension finds nothing.
  EXPECT_EQ(Utils::getFilePath("sample.png"), "");
}

}  // namespace
