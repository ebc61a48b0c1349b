#include "game/core/JSONParser.h"
#include "support/GameTest.h"

namespace {

using Json = GameTest;

TEST_F(Json, ParsesToTheKindsThatWereWritten) {
  const std::pair<std::string, Value> cases[] = {
      {R"([true, 3, 2.5, "text", null])", ValueVector{true, 3, 2.5f, "text", {}}},
      {"[2147483648, 2147483648.0, 1e0, 1e39]", ValueVector{{}, 2147483648.0f, 1.0f, {}}},
      {R"({"twice": 1, "twice": 2})", ValueMap{{"twice", 1}}},
      {"\"\\\"" + std::string(100, '[') + '"', '"' + std::string(100, '[')},
      {"[1] trailing", {}},
      {"[1,]", {}},
      {"", {}},
      {std::string(500'000, '[') + std::string(500'000, ']'), {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(JSONParser::valueFromString(text), value) << text.substr(0, 50);
}

TEST_F(Json, WritesCompactly) {
  const Value value = ValueMap{{"list", ValueVector{}}, {"name", "a\"b"}, {"ratio", 2.5f}, {"type", -7}};
  EXPECT_EQ(JSONParser::toString(value), R"({"list":[],"name":"a\"b","ratio":2.5,"type":-7})");
}

TEST_F(Json, ReadsAFileOnce) {
  writeAsset("number.json", "1");
  EXPECT_EQ(JSONParser::getValueFromFile("number.json"), Value(1));
  writeAsset("number.json", "2");
  EXPECT_EQ(JSONParser::getValueFromFile("number.json"), Value(1));
  EXPECT_TRUE(JSONParser::getValueFromFile("absent.json").isNull());
}

}  // namespace
