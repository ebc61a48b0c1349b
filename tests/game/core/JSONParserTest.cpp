/*
 * Covers the JSON reader and writer, and the messages given when the game's data files are
 * incomplete or damaged. Text becomes a tree of values, and a file is parsed once and then served
 * from memory. Values read from a file remember where they came from, which lets a failed lookup
 * name the file and the path to the entry. The managers are run on broken files to see that those
 * messages come through.
 */
#include <functional>
#include <stdexcept>

#include "game/core/JSONParser.h"
#include "game/data/ConfigManager.h"
#include "game/data/InventoryManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/objects/ObjectManager.h"
#include "support/GameTest.h"

namespace {

using Json = GameTest;

TEST_F(Json, ParsesToTheKindsThatWereWritten) {
  // 2147483648 is one more than an int holds and 1e39 is beyond a float, so both become null,
  // while 2147483648.0 fits a float. Of two equal keys the first counts. Brackets inside a string
  // are no nesting, even after an escaped quote, but half a million real levels give null and must
  // not exhaust the stack.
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
  // The file now holds 2, but the value parsed first is returned, so a test has to write its
  // assets before the first read.
  EXPECT_EQ(JSONParser::getValueFromFile("number.json"), Value(1));
  EXPECT_TRUE(JSONParser::getValueFromFile("absent.json").isNull());
}

// A data file that the game cannot do without stops it with one line that says where to look.
TEST_F(Json, AFileThatLacksAnEntryOrIsDamagedIsNamed) {
  // The files fail in different ways: an entry without "type", a list item without "turnsPos", a
  // text cut off inside a string, and an empty file.
  writeAsset("configs/items.json", R"({"item_star": {"type": 0}, "item_mushroom": {"kind": 1}})");
  writeAsset("configs/objects.json", R"({"coin": {"spine": "coin"}})");
  writeAsset("configs/stage_maps.json", R"([{"turnsPos": []}, {"pages": [{"turnsPos": []}, {}]}])");
  writeAsset("configs/enemies.json", R"({"mumpet": {"type": 101, "spine": "mump)");
  writeAsset("configs/shops.json", "");
  // The entry is returned by value, yet the complaints below still have to name the file and the
  // index it came from.
  const auto stageMap = [](std::size_t zone) {
    return JSONParser::getValueFromFile("configs/stage_maps.json").asVector()[zone];
  };
  // The damaged enemies.json is 39 bytes long, so "at byte 39" is the end of the text, where the
  // closing quote was still awaited.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { InventoryManager::_singleton->init(); }, R"(configs/items.json: "item_mushroom" has no "type")"},
      {[&] { stageMap(1).at("turnsPos"); }, R"(configs/stage_maps.json: [1] has no "turnsPos")"},
      {[&] { stageMap(1)["pages"].asVector()[1].at("turnsPos"); },
       R"(configs/stage_maps.json: [1]."pages"[1] has no "turnsPos")"},
      {[] { EnemyManager::getInstance()->initEnemyConfig(); },
       "configs/enemies.json is damaged: Missing a closing quotation mark in string at byte 39"},
      {[] { ConfigManager::_singleton->load(); }, "configs/shops.json is damaged: it is empty"},
  };
  for (const auto& [read, complaint] : cases) {
    try {
      read();
      // Reached when nothing was thrown. It records the failure and lets the loop go on to the
      // next case.
      ADD_FAILURE() << "no complaint: " << complaint;
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), complaint);
    }
  }
  // An object without a type has always counted as the ground, and goes on so, but named.
  testing::internal::CaptureStderr();
  ObjectManager::getInstance()->initObjectConfig();
  // Searched for within the output, as other lines may be written beside it.
  EXPECT_NE(testing::internal::GetCapturedStderr().find(
                R"(configs/objects.json: "coin" has no "type", and counts as type 0)"),
            std::string::npos);
  EXPECT_EQ(ObjectManager::getInstance()->getObjectConfig(ObjectType::Ground)["spine"], Value("coin"));
}

}  // namespace
