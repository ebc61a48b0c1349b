#include <gtest/gtest.h>
#include <limits.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <utility>

#include "BuildSettings.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/Widget.h"
#include "game/core/BroadcastEvent.h"
#include "game/core/JSONParser.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SaveManager.h"
#include "game/data/Texts.h"
#include "game/level/GameLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/LayerManager.h"
#include "game/ui/Navigation.h"
#include "playtest/Commands.h"
#include "playtest/Simulation.h"
#include "playtest/State.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/ValueText.h"
#include "support/RefusingDisk.h"

namespace {

std::string programsFolder() {
  std::array<char, PATH_MAX> self{};
  EXPECT_GT(readlink("/proc/self/exe", self.data(), self.size() - 1), 0);
  return std::filesystem::path(self.data()).parent_path();
}

/// The playtest program, given its script a line at a time, so that the disk can change between two lines. The script
/// ends when the test says so.
class Playtest {
 public:
  explicit Playtest(const std::string& data) {
    std::array<int, 2> script{};
    std::array<int, 2> answers{};
    EXPECT_EQ(pipe(script.data()), 0);
    EXPECT_EQ(pipe(answers.data()), 0);
    const std::string program = programsFolder() + "/playtest";
    _process = fork();
    if (_process == 0) {
      dup2(script[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      for (const int end : {script[0], script[1], answers[0], answers[1]}) close(end);
      execl(program.c_str(), "playtest", "--data", data.c_str(), "-", nullptr);
      _exit(EXIT_FAILURE);
    }
    close(script[0]);
    close(answers[1]);
    signal(SIGPIPE, SIG_IGN);  // a script that failed ends early, and the test hears of it from its answers
    _script = fdopen(script[1], "w");
    _answers = fdopen(answers[0], "r");
  }
  Playtest(const Playtest&) = delete;
  Playtest& operator=(const Playtest&) = delete;
  ~Playtest() {
    if (_script) end();
  }

  /// Plays the commands, separated by ';', and gives the state once they are done; nothing if one failed.
  std::string play(std::string commands) {
    std::ranges::replace(commands, ';', '\n');
    std::fputs((commands + "\nstate\n").c_str(), _script);
    std::fflush(_script);
    return readLine();
  }

  /// Ends the script as its file would end, and gives the exit status.
  int end() {
    std::fclose(std::exchange(_script, nullptr));
    while (!readLine().empty()) {
    }
    std::fclose(_answers);
    int status = 0;
    waitpid(_process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  /// A whole line, however long the state; nothing once the program has ended.
  std::string readLine() {
    char* line = nullptr;
    std::size_t size = 0;
    const bool read = getline(&line, &size, _answers) > 0;
    std::string text = read ? line : "";
    std::free(line);
    return text;
  }

  pid_t _process = -1;
  FILE* _script = nullptr;
  FILE* _answers = nullptr;
};

/// A game on a data folder of its own, which a second program, started the same way, can read back.
class SaveTest : public testing::Test {
 protected:
  void play(const std::string& script) {
    std::istringstream commands(script);
    for (std::string command; std::getline(commands, command, ';');) playtest::runCommand(*_game, command);
  }
  std::string state(const std::string& key) const { return playtest::toJson(playtest::readState(*_game, key)); }

  /// Ends the game and starts it anew on the same folder, plays the script and gives its last line.
  std::string restart(const std::string& script) {
    _game.reset();
    const std::string command =
        "printf '%s' '" + script + "' | " + programsFolder() + "/playtest --data " + _data.getPath() + " -";
    FILE* output = popen(command.c_str(), "r");
    std::string last;
    for (std::array<char, 4096> line{}; fgets(line.data(), line.size(), output);) last = line.data();
    EXPECT_EQ(pclose(output), 0) << last;
    return last;
  }

  static bool showsRefusal() {
    const std::string notice = localized("save_refused");
    bool found = false;
    engine::Director::get().getScene()->forEachInDrawOrder([&](engine::Node& node) {
      const auto* label = dynamic_cast<engine::Label*>(&node);
      found = found || (label && label->getText() == notice);
    });
    return found;
  }

  playtest::TemporaryFolder _data;
  std::optional<playtest::Simulation> _game;
};

/// A new player whose data folder refuses writes from the very start, then takes them again.
class RefusedSaveTest : public SaveTest, public testing::WithParamInterface<RefusingDisk::Kind> {
 protected:
  RefusingDisk _disk{_data.getPath(), GetParam()};
};

TEST_P(RefusedSaveTest, NothingEarnedIsLostAndNothingUnpaidIsGiven) {
  ASSERT_TRUE(_disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
  _disk.refuse();
  testing::internal::CaptureStderr();
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true; wait 2; expect gold 5000");
  EXPECT_TRUE(showsRefusal());

  InventoryManager::_singleton->addItem(GameItemType::Mushroom, 1);
  play("stage 1-1; wait 10");
  const std::string form = state("hero_form");
  play(engine::format("tap bagBtn; wait 30; tap userBtn_%d; wait 30", static_cast<int>(GameItemType::Mushroom)));
  EXPECT_EQ(state("hero_form"), form) << "a mushroom that could not be paid for";
  EXPECT_EQ(InventoryManager::_singleton->getGameItemByType(GameItemType::Mushroom).count, 1);

  broadcast(events::kEarnCoin);
  broadcast(events::kEndPointFinished);
  play("until top CompletedDialog 1200; wait 2");
  EXPECT_TRUE(showsRefusal()) << "the won stage is told too";
  const std::string stars = state("stars");
  EXPECT_NE(stars, R"("000")");
  EXPECT_TRUE(StageManager::_singleton->getStageData(0, 1).isUnlocked);

  _disk.allow();
  play("stage 1-2; wait 10; tap pauseButton");
  testing::internal::GetCapturedStderr();
  // The starting gold and the coin; the mushroom given while the folder refused writes, and kept.
  const std::string kept = restart("until ready true\nexpect gold 5001\nexpect items " + state("items") +
                                   "\nstage 1-1\nexpect stars " + stars + "\nstate\n");
  EXPECT_NE(kept.find(R"("stage":"1-1")"), std::string::npos) << kept;

  std::optional<std::string> next;
  SaveDatabase::open(_data.getPath() + "/data.db", build::kSavePassword)->read(StageManager::getSaveIndex(0, 1), next);
  EXPECT_NE(next.value_or("").find(R"("isUnlocked":true)"), std::string::npos) << next.value_or("nothing");
}

// A won stage and the skipped lessons, kept while the folder refused them, with no other write after it took writes
// again.
class WhatWaitsTest : public RefusedSaveTest {
 protected:
  void winWhileRefused(Playtest& game) {
    ASSERT_TRUE(_disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
    _disk.refuse();
    EXPECT_NE(game.play("stage test-course; press right; until result won; release right; wait 60; expect tutorial 4"),
              "");
    _disk.allow();
  }

  /// What the next start finds.
  void expectKept() {
    EXPECT_NE(restart("until ready true\nexpect tutorial 4\nstage test-course\nexpect stars 111\nexpect gold 5003\n"
                      "state\n"),
              "");
  }
};

TEST_P(WhatWaitsTest, IsStoredAsAScriptEnds) {
  Playtest game(_data.getPath());
  winWhileRefused(game);
  EXPECT_EQ(game.end(), 0);
  expectKept();
}

TEST_P(WhatWaitsTest, IsStoredOnTheWayToTheBackground) {
  Playtest game(_data.getPath());
  winWhileRefused(game);
  EXPECT_NE(game.play("background; wait 5; foreground; wait 5"), "");
  // So that only the trip to the background can have stored it.
  _disk.refuse();
  EXPECT_EQ(game.end(), 0);
  _disk.allow();
  expectKept();
}

INSTANTIATE_TEST_SUITE_P(Disks, WhatWaitsTest, testing::Values(RefusingDisk::Kind::ReadOnly, RefusingDisk::Kind::Full),
                         [](const auto& kind) { return kind.param == RefusingDisk::Kind::Full ? "Full" : "ReadOnly"; });

INSTANTIATE_TEST_SUITE_P(Disks, RefusedSaveTest,
                         testing::Values(RefusingDisk::Kind::ReadOnly, RefusingDisk::Kind::Full),
                         [](const auto& kind) { return kind.param == RefusingDisk::Kind::Full ? "Full" : "ReadOnly"; });

using LockedSaveTest = SaveTest;

/// Another program that holds the save locked, as a backup tool or a database browser would, until it lets go.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& save) {
    int locked[2];
    int letGo[2];
    EXPECT_EQ(pipe(locked), 0);
    EXPECT_EQ(pipe(letGo), 0);
    _process = fork();
    if (_process == 0) {
      close(locked[0]);
      close(letGo[1]);
      const auto database = SaveDatabase::open(save, build::kSavePassword);
      char word = database && database->execute("BEGIN EXCLUSIVE;") ? '!' : '?';
      if (write(locked[1], &word, 1) != 1 || read(letGo[0], &word, 1) < 0) _exit(1);
      if (database) database->rollBack();
      _exit(0);
    }
    close(locked[1]);
    close(letGo[0]);
    char word = 0;
    _locked = read(locked[0], &word, 1) == 1 && word == '!';
    close(locked[0]);
    _letGo = letGo[1];
  }
  ~OtherProgram() { letGo(); }

  bool holdsTheLock() const { return _locked; }
  void letGo() {
    if (_letGo < 0) return;
    close(std::exchange(_letGo, -1));
    waitpid(_process, nullptr, 0);
  }

 private:
  pid_t _process = -1;
  int _letGo = -1;
  bool _locked = false;
};

// Each opening derives the key, which is slow: a start on a save that another program holds opens it once, and reads it
// through that one opening once it is let go.
TEST_F(LockedSaveTest, IsOpenedOnceThroughAStartWhileItIsHeld) {
  const std::string file = _data.getPath() + "/data.db";
  SaveDatabase::open(file, build::kSavePassword)->write(static_cast<int>(SaveKey::Gold), 5200.0);
  OtherProgram other(file);
  ASSERT_TRUE(other.holdsTheLock());
  const int openings = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  // With its closings, which keep the system from folding openings that follow one another into one.
  ASSERT_GE(inotify_add_watch(openings, file.c_str(), IN_OPEN | IN_CLOSE), 0);
  testing::internal::CaptureStderr();
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true");
  other.letGo();
  play("wait 2; expect gold 5200");
  testing::internal::GetCapturedStderr();

  int opened = 0;
  for (inotify_event event{}; read(openings, &event, sizeof event) == sizeof event;) opened += event.mask == IN_OPEN;
  close(openings);
  EXPECT_EQ(opened, 1);
}

// Every read at the start fails; the lock is let go before a stage is played and won.
TEST_F(LockedSaveTest, IsReadOnceLetGoAndNothingEarnedIsUndone) {
  const std::string file = _data.getPath() + "/data.db";
  const std::string tasks = R"({"0":{"currentLevel":1,"currentValue":7},"400":{"currentLevel":0,"currentValue":2}})";
  {
    engine::calendar::setDate(2025, 3, 10);
    const auto save = SaveDatabase::open(file, build::kSavePassword);
    save->write(static_cast<int>(SaveKey::Gold), 5248.0);
    save->write(static_cast<int>(SaveKey::DailyRewardTime), std::to_string(engine::calendar::now()));
    save->write(static_cast<int>(SaveKey::DailyTasks), tasks);
    save->write(StageManager::getSaveIndex(0, 0),
                std::string(R"({"highScore":99999,"finishTime":90,"isUnlocked":true,"stars":[2,2,0]})"));
  }
  OtherProgram other(file);
  ASSERT_TRUE(other.holdsTheLock());
  testing::internal::CaptureStderr();
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true; wait 2");
  other.letGo();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("database is locked"), std::string::npos);

  static int refusals = 0;
  SaveManager::_onRefused = [] { ++refusals; };
  play("stage 1-1; wait 10; expect gold 5248; expect stars \"110\"");
  broadcast(events::kEarnCoin);
  broadcast(events::kEndPointFinished);
  play("until top CompletedDialog 1200; wait 2; expect gold 5249; expect stars \"111\"");
  EXPECT_EQ(refusals, 0) << "no word of a refusal where nothing was refused";

  // Locked again as the next stage ends: the coins that could not be added then are added before the result.
  play("stage 1-2; wait 10");
  {
    OtherProgram again(file);
    EXPECT_TRUE(again.holdsTheLock());
    testing::internal::CaptureStderr();
    broadcast(events::kEarnCoin);
    broadcast(events::kEndPointFinished);
    testing::internal::GetCapturedStderr();
  }
  play("until top CompletedDialog 1200; wait 2; expect gold 5250");

  const std::string kept = restart(
      "until ready true\nexpect gold 5250\nstage 1-2\nexpect stars \"101\"\nstage 1-1\nexpect stars \"111\"\nstate\n");
  EXPECT_NE(kept.find(R"("stage":"1-1")"), std::string::npos) << kept;
  const auto save = SaveDatabase::open(file, build::kSavePassword);
  std::optional<std::string> record, stored;
  save->read(StageManager::getSaveIndex(0, 0), record);
  save->read(static_cast<int>(SaveKey::DailyTasks), stored);
  EXPECT_NE(record.value_or("").find(R"("highScore":99999)"), std::string::npos) << record.value_or("nothing");
  const Value day = JSONParser::valueFromString(stored.value_or(""));
  EXPECT_EQ(day["0"]["currentLevel"].asInt(), 1) << stored.value_or("nothing");
  EXPECT_GE(day["0"]["currentValue"].asInt(), 7) << "the day's tasks, not those drawn in their place";
}

std::string topMessage() {
  const auto* text = layers().getTopLayer()->findDescendant("msgText");
  return text ? static_cast<const engine::Label*>(text)->getText() : "";
}

std::string counter(const char* name) { return CommonLayer::_instance->require<engine::Label>(name)->getText(); }

// Held for the whole start, and let go once the menus show: every price is checked against a balance that cannot be
// read, and none is taken for 0; once it can be read, what shows it follows.
TEST_F(LockedSaveTest, ABalanceThatCannotBeReadIsNotZeroAndIsShownOnceRead) {
  const std::string file = _data.getPath() + "/data.db";
  {
    const auto save = SaveDatabase::open(file, build::kSavePassword);
    save->write(static_cast<int>(SaveKey::Gold), 5200.0);
    save->write(static_cast<int>(SaveKey::Gem), 40.0);
    save->write(static_cast<int>(SaveKey::Inventory), std::string(R"({"item_life":2})"));
  }
  OtherProgram other(file);
  ASSERT_TRUE(other.holdsTheLock());
  testing::internal::CaptureStderr();
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true; stage 1-1; wait 10; tap pauseButton; tap btnMenu; until screen Main; wait 30");
  const struct {
    bool inShop;
    const char* tab;
    const char* button;
  } cases[] = {
      {true, "btnItem", "itempack_2_gold"},
      {true, "btnItem", "itempack_2_gem"},
      {true, "btnGold", "goldpack_1_gem"},
      {false, "btnInventory", "skin1; wait 30; tap yesButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    c.inShop ? navigation::openShop() : navigation::openHome();
    play(engine::format("wait 30; tap %s; wait 30; tap %s; wait 30", c.tab, c.button));
    EXPECT_EQ(topMessage(), localized("save_unreadable"));
    EXPECT_EQ(counter("txtGold"), "") << "no balance, rather than a false one";
    play("tap okButton; wait 30");
  }
  // Nor is a day's count of free videos that cannot be read taken for its fallback.
  navigation::openHome();
  play("wait 30; tap btnWatch; wait 30");
  EXPECT_EQ(topMessage(), localized("save_unreadable"));
  play("tap okButton; wait 30");
  other.letGo();
  play("wait 90");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(counter("txtGold"), "5200");
  EXPECT_EQ(counter("txtGem"), "40");
  EXPECT_EQ(InventoryManager::_singleton->getGameItemByType(GameItemType::Life).count, 2) << "the lives for a continue";
  play("expect gold 5200; expect gems 40");
}

// Held as the stage starts: its gold shows no number until the balance can be read, and then the coins on top of it.
TEST_F(LockedSaveTest, AStagesGoldFollowsTheBalanceOnceItCanBeRead) {
  const std::string file = _data.getPath() + "/data.db";
  SaveDatabase::open(file, build::kSavePassword)->write(static_cast<int>(SaveKey::Gold), 5200.0);
  OtherProgram other(file);
  ASSERT_TRUE(other.holdsTheLock());
  testing::internal::CaptureStderr();
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true; stage 1-1; wait 10");
  const auto shown = [] { return GameLayer::find()->require<engine::TextNode>("goldLabel")->getText(); };
  EXPECT_EQ(shown(), "") << "no balance, rather than a false one";
  broadcast(events::kEarnCoin);
  EXPECT_EQ(shown(), "");
  other.letGo();
  broadcast(events::kEarnCoin);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), "5202");
}

// Held for the whole start, and let go while the stage map shows: its locks and stars follow the records once read.
TEST_F(LockedSaveTest, TheStageMapFollowsTheRecordsOnceTheyCanBeRead) {
  const std::string file = _data.getPath() + "/data.db";
  {
    const auto save = SaveDatabase::open(file, build::kSavePassword);
    save->write(StageManager::getSaveIndex(0, 0),
                std::string(R"({"highScore":900,"finishTime":90,"isUnlocked":true,"stars":[2,2,0]})"));
    save->write(StageManager::getSaveIndex(0, 1), std::string(R"({"isUnlocked":true,"stars":[0,0,0]})"));
  }
  OtherProgram other(file);
  ASSERT_TRUE(other.holdsTheLock());
  testing::internal::CaptureStderr();
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true");
  navigation::openStageMap();
  play("wait 30");
  const auto second = [] { return CommonLayer::_instance->findDescendant<engine::Widget>("stage2"); };
  const auto starCount = [] { return CommonLayer::_instance->require<engine::TextNode>("textStar")->getText(); };
  ASSERT_NE(second(), nullptr);
  EXPECT_FALSE(second()->isEnabled()) << "the fallback, while the save is held";
  other.letGo();
  play("wait 90");
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(second()->isEnabled());
  EXPECT_EQ(starCount(), "2/15");
}

// Held from just before the goal until the player has left the stage: the coins wait for the balance, and are added.
TEST_F(LockedSaveTest, CoinsEarnedWhileTheBalanceCannotBeReadAreAddedOnceItCan) {
  _game.emplace(playtest::Options{.dataFolder = _data.getPath()});
  play("until ready true; stage 1-1; wait 10; expect gold 5000");
  for (int coin = 0; coin < 3; ++coin) broadcast(events::kEarnCoin);
  {
    OtherProgram other(_data.getPath() + "/data.db");
    ASSERT_TRUE(other.holdsTheLock());
    testing::internal::CaptureStderr();
    broadcast(events::kEndPointFinished);
    play("until top CompletedDialog 1200; wait 2");
    navigation::openStageMap();
    play("wait 10");
  }
  play("wait 90");
  testing::internal::GetCapturedStderr();
  _game.reset();
  EXPECT_NE(restart("until ready true\nexpect gold 5003\nstate\n"), "");
}

}  // namespace
