/*
 * Plays the menus as a player would over several runs of the game, and checks that what one run
 * earns or sets is there in the next. Each test joins runs made by visit into one shell command,
 * so they share a data folder and must stay in order. The command goes to check, which looks at
 * its exit status and output.
 */
#include "Shell.h"
#include "engine/base/Format.h"

namespace {

/// A command that starts the game on a day of March with the test's one save, and plays a script from the home screen.
std::string visit(int day, const std::string& script) {
  // The script sits inside single quotes, so it can hold none itself, and tr turns each semicolon
  // into a line break. A failed playtest ends the whole command with its status, so later visits
  // never hide it.
  return engine::format(
      "mkdir -p own; echo 'stage test-course; tap pauseButton; tap btnMenu; until layers +Common; wait 20; %s' | tr "
      "';' '\\n' | "
      "playtest --data save --assets own --date 2025-03-%02d - || exit;",
      script.c_str(), day);
}

TEST(MenuJourneys, LoginRewardsComeOnceADayAndBuyASkinThatIsWorn) {
  const struct {
    int day;
    int gold;
    int gems;
  } logins[] = {{1, 5200, 0},  {2, 5200, 10},  {5, 5500, 10},   {6, 5500, 25},  {7, 6000, 25},
                {8, 6000, 50}, {9, 6000, 100}, {10, 6200, 100}, {11, 6200, 110}};
  std::string command;
  // The numbers are running totals: day 5 adds 300 gold to 5200 and still shows day 2's 10 gems.
  for (const auto& [day, gold, gems] : logins) {
    command += visit(day, engine::format("expect top DailyReward; expect gold %d; expect gems %d", gold, gems));
  }
  const std::string buySkin = "tap btnInventory; wait 90; tap skin1; wait 20; tap yesButton; wait 20;";
  // The second visit on day 11 must open without the reward. Its 110 gems do not pay for the skin,
  // so the purchase ends in the shop with nothing taken.
  command += visit(11, "expect screen Main;" + buySkin + "tap yesButton; expect screen Shop; expect gems 110");
  command += visit(12, "") +
             visit(13, "tap backButton;" + buySkin + "expect gems 5; tap skin0; tap skin1; expect screen Inventory");
  command += visit(13, "stage test-course; expect hero_skin 1; expect gems 5; expect missing []");
  check({command.c_str(), 0, ""});
}

TEST(MenuJourneys, ATaskIsPlayedCollectedAndKept) {
  // A target of 5 is met within a few steps. The second target keeps the task open, so its go
  // button returns after collecting.
  const std::string shortWalk =
      R"(mkdir -p own/configs; echo '{"400": {"name": "task_distance", "goStage": 0, "rewards":
      [{"target": 5, "reward": 7, "rewardType": 1}, {"target": 900, "reward": 1}]}}' >own/configs/daily_tasks.json;)";
  const std::string command =
      shortWalk +
      visit(1,
            "tap backButton; tap btnDailyTask; wait 20; tap btnGo400; until top Stage; wait 30; tap btnPlay;"
            "until result playing; press right; until top CompletedDialog") +
      visit(1, "tap btnDailyTask; wait 20; tap btnCollect400; expect gems 7; expect buttons +btnGo400") +
      visit(1, "tap btnDailyTask; wait 20; expect buttons -btnCollect400; expect gems 7");
  check({command.c_str(), 0, ""});
}

TEST(MenuJourneys, SettingsSurviveARestart) {
  const std::string steerByStick = "stage test-course; touch 1 down 600 170; until result won 900";
  // Prints the last digit of each volume, joined on one line. Sound alone is switched back on,
  // hence 0 0 and then 0 1.
  const std::string showVolumes =
      "grep -oE '(music|sound)_volume[^0-9]*[01]' save/settings.xml | grep -o '.$' | xargs;";
  const std::string command = visit(1, "tap backButton; tap btnSetting; tap btnSound; tap btnMusic; tap btnStick") +
                              showVolumes + visit(1, "tap btnSetting; tap btnSound;" + steerByStick) + showVolumes;
  check({command.c_str(), 0, "0 0\n0 1\n"});
}

}  // namespace
