#include <rapidjson/document.h>

#include "game/core/Utils.h"
#include "support/GameTest.h"

namespace {

using Utilities = GameTest;

TEST_F(Utilities, FormatAndSplitText) {
  EXPECT_EQ(Utils::getTimeStringFromSec(3599), "59:59");
  EXPECT_EQ(Utils::getTimeStringFromSec(3661), "01:01:01");
  EXPECT_EQ(Utils::toDayHourMinString(90061), "01D : 01h : 01m");
  EXPECT_EQ(Utils::toHourMinSecString(90061), "25h : 01m : 01s");
  EXPECT_EQ(Utils::stringToColor("0080"), (Color{0, 128, 255}));
  EXPECT_EQ(Utils::parseString(",a,,c,", ','), (std::vector<std::string>{"", "a", "", "c"}));
}

TEST_F(Utilities, JsonMembersOfTheWrongKindDoNotAbort) {
  rapidjson::Document json;
  json.Parse(R"({"number": 1, "text": "a"})");
  EXPECT_FALSE(Utils::getBool(json, "number", true));
  EXPECT_EQ(Utils::getInt(json, "text", 7), 7);
  EXPECT_EQ(Utils::getString(json, "number", "none"), "none");
  EXPECT_EQ(Utils::getFloat(json["text"], "number", 2), 2);
}

TEST_F(Utilities, APictureResolvesToItsPreferredFile) {
  writeAsset("images/sample.jpg", "");
  writeAsset("images/sample.png", "");
  EXPECT_EQ(Utils::getFilePath("sample"), "sample.png");
  EXPECT_EQ(Utils::getFilePath("sample.png"), "");
}

}  // namespace
