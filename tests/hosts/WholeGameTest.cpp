/*
 * Plays the game in one simulation, from the tutorial through every later stage to the closing
 * message, reaching each stage through the menus. The stages are won with the same replays that
 * exist for single stages, so each must start from the random state its replay expects.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "game/core/Utils.h"
#include "game/level/GameLayer.h"
#include "game/stages/StageManager.h"
#include "playtest/Commands.h"
#include "playtest/Simulation.h"
#include "support/Paths.h"

namespace {

/// A new player, from an empty data folder to the closing message, by taps and keys alone.
class WholeGame : public testing::Test {
 protected:
  void play(const std::string& script) {
    // Lines that jump straight to a stage are left out, since here the stage has to be reached by
    // taps.
    for (const std::string& line : Utils::parseString(script, '\n')) {
      if (!line.starts_with("stage ")) playtest::runCommand(_simulation, line);
    }
  }

  void playFile(const std::string& path) { play(engine::files::read(projectPath(path)).value()); }

  /// From the stage's popup on the map. The dice are set as they were when the replay was made.
  void winStage(const std::string& name) {
    play("until top Stage\nwait 20\ntap btnPlay");
    // Seeds again at each test until the stage exists, so that random numbers drawn in the menus
    // cannot shift the replay.
    const auto hasBegun = [this] {
      if (GameLayer::find()) return true;
      engine::random::seed(_simulation.getOptions().seed);
      return false;
    };
    ASSERT_TRUE(_simulation.runUntil(hasBegun, 600));
    play("expect stage " + name);
    playFile("tests/replays/" + name + ".play");
  }

 private:
  playtest::Simulation _simulation{{}};
};

TEST_F(WholeGame, CanBePlayedFromTheTutorialToTheClosingMessage) {
  playFile("tests/play/tutorial.play");
  play("wait 60\ntap pauseButton\nwait 20\ntap btnMenu\nuntil top DailyReward\nwait 20\ntap backButton");
  play("tap btnAdventure\nwait 60\ntap stage2");

  // Starts at 1 because the tutorial stands in for 1-1: index 1 gives 1-2, and index
  // kStagesPerZone gives 2-1.
  for (int index = 1; index < StageManager::kZoneCount * StageManager::kStagesPerZone; ++index) {
    const std::string name =
        format("%d-%d", index / StageManager::kStagesPerZone + 1, index % StageManager::kStagesPerZone + 1);
    SCOPED_TRACE(name);
    winStage(name);
    // The rating popup comes up here first and must be closed before the completed dialog can be
    // on top.
    if (name == "1-5") play("until top Rate\nwait 20\npress back\nrelease back");
    play("until top CompletedDialog\nuntil buttons +btnNext\nwait 20\ntap btnNext");
  }
  play("until layers Common,Dialog\nwait 20\ntap okButton\nexpect screen SelectStage\nexpect missing []");
}

}  // namespace
