/*
 * Checks which analytics events reach the log file, with what parameters, and how remote switches
 * turn them on or off. Each test sets up configuration files or settings, starts the services,
 * fires events and reads the log back through logged(). Switches come from two files: the fetched
 * one takes effect only at a later start, while the active one counts at once.
 */
#include <filesystem>

#include "ServicesTest.h"
#include "engine/files/Settings.h"
#include "game/data/Commons.h"
#include "game/services/Analytics.h"
#include "game/services/FireUtils.h"
#include "sdk/cloud/EventLog.h"

namespace {

class AnalyticsTest : public ServicesTest {
 protected:
  static void start() {
    FireUtils::init();
    Analytics::init();
    run(3);
  }
  static ValueVector json(std::string_view text) { return JSONParser::valueFromString(text).asVector(); }
};

TEST_F(AnalyticsTest, AFetchedSwitchActsFromTheNextStartAndOutlivesItsServer) {
  writeDataFile("remote_config.json", R"({"spend_virtual_currency": true, "player_died_ev": false})");
  start();
  // The switches just fetched do not act yet, so this spending goes unlogged and the death below
  // is logged.
  Commons::addGold(-1);
  Analytics::Event::playerDied(4);

  writeDataFile("remote_config.json", "{broken");
  start();
  // The second start shows that the broken answer fetched by the first has not replaced the good
  // switches.
  start();
  Analytics::setHighestLevel(203);
  Commons::addGold(-30);
  Analytics::Event::playerDied(5);

  EXPECT_EQ(logged("player_died_ev").size(), 1u);
  EXPECT_EQ(logged("spend_virtual_currency"), json(R"([{"spend_virtual_currency_highest_level": 203,
      "spend_virtual_currency_name": "gold", "spend_virtual_currency_value": 30}])"));
}

TEST_F(AnalyticsTest, EventsCarryTheirContext) {
  writeDataFile("remote_config_active.json", R"({"click_button_ev": true})");
  start();
  Analytics::Property::setCurrentLevel(102);
  Analytics::Event::levelUp(1, 59.9f, 2, {{"own", "as is"}});
  Analytics::Event::clickButton("first");
  Analytics::Event::clickButton("second");

  EXPECT_EQ(logged("current_level"), json(R"([{"value": "102"}])"));
  // The level comes from the property set above, the highest level is 0 because none was set, and
  // 59.9 is reported as 1. The caller's own parameter keeps its name without the event's prefix.
  EXPECT_EQ(logged("level_up"), json(R"([{"level_up_level": 102, "level_up_highest_level": 0, "level_up_value": 1,
      "level_up_play_time": 1, "level_up_action": 2, "own": "as is"}])"));
  EXPECT_FALSE(logged("click_button_ev").at(0).contains("click_button_ev_last_name"));
  EXPECT_EQ(logged("click_button_ev").at(1)["click_button_ev_last_name"].asString(), "first");
}

TEST_F(AnalyticsTest, WithoutRemoteConfigurationOnlyTheCountingGoesOn) {
  engine::settings::setInt("watch_video_count", 4);
  // start() is not used here because it would set up the remote configuration too.
  Analytics::init();
  Analytics::Event::watchVideo(0, 5);
  Analytics::Event::beginTutorial();
  Analytics::AppsFlyer::levelAchieved(101, 900, 1);
  for (const char* name : {"watch_video_ev", "tutorial_begin", "af_level_achieved"}) EXPECT_TRUE(logged(name).empty());
  EXPECT_EQ(engine::settings::getInt("watch_video_count", 0), 5);
}

TEST_F(AnalyticsTest, TheLogKeepsItsNewestLinesWithinItsCap) {
  // JSON needs at least two bytes for an escaped quotation mark, so each line is over 18,000 bytes
  // long and the 101 lines together exceed 1.8 million.
  for (int i = 0; i <= 100; ++i) Analytics::Event::logEvent("long", {{"i", i}, {"text", std::string(9000, '"')}});
  EXPECT_LE(std::filesystem::file_size(engine::files::getWritablePath() + "analytics.jsonl"), sdk::kMaxEventLogSize);
  EXPECT_EQ(logged("long").back()["i"].asInt(), 100);
}

}  // namespace
