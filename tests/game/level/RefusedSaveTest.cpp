#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>

#include "BuildSettings.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/core/BroadcastEvent.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveDatabase.h"
#include "game/data/Texts.h"
#include "game/stages/StageManager.h"
#include "playtest/Commands.h"
#include "playtest/Simulation.h"
#include "playtest/State.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/ValueText.h"
#include "support/RefusingDisk.h"

namespace {

/// A new player whose data folder refuses writes from the very start, then takes them again.
class RefusedSaveTest : public testing::TestWithParam<RefusingDisk::Kind> {
 protected:
  void play(const std::string& script) {
    std::istringstream commands(script);
    for (std::string command; std::getline(commands, command, ';');) playtest::runCommand(*_game, command);
  }
  std::string state(const std::string& key) const { return playtest::toJson(playtest::readState(*_game, key)); }

  /// Starts the game anew on the same folder, plays the script and gives its last line.
  std::string restart(const std::string& script) const {
    std::array<char, PATH_MAX> self{};
    EXPECT_GT(readlink("/proc/self/exe", self.data(), self.size() - 1), 0);
    const std::string command = "printf '%s' '" + script + "' | " +
                                (std::filesystem::path(self.data()).parent_path() / "playtest").string() + " --data " +
                                _data.getPath() + " -";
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
  RefusingDisk _disk{_data.getPath(), GetParam()};
  std::optional<playtest::Simulation> _game;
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

INSTANTIATE_TEST_SUITE_P(Disks, RefusedSaveTest,
                         testing::Values(RefusingDisk::Kind::ReadOnly, RefusingDisk::Kind::Full),
                         [](const auto& kind) { return kind.param == RefusingDisk::Kind::Full ? "Full" : "ReadOnly"; });

}  // namespace
