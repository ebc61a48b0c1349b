/*
 * Drives the save through SaveManager, makes it fail, and checks what the game then reads and what
 * data.db really holds. The failures come from a second connection's lock, an SQL trigger, damaged
 * bytes, a disk that refuses writes and a killed process. The rule behind most cases is that a
 * Paid transaction is stored whole or undone, while earnings the disk refuses stay readable and go
 * out with a later write. Results are often read through a fresh connection, because the manager
 * may answer from memory.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "BuildSettings.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "game/data/Commons.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SaveManager.h"
#include "support/GameTest.h"
#include "support/RefusingDisk.h"

namespace files = engine::files;

namespace {

class SaveManagerTest : public GameTest {
 protected:
  static SaveManager& save() { return *SaveManager::_singleton; }
  static std::string path() { return files::getWritablePath() + "data.db"; }
  /// A second connection, as another process would have.
  static std::unique_ptr<SaveDatabase> connect() { return SaveDatabase::open(path(), build::kSavePassword); }
};

TEST_F(SaveManagerTest, KeepsEachKindOfValue) {
  save().init();
  // The fallback shows whether a key is stored: init() leaves gold and the daily tasks absent, but
  // has already given the inventory an empty object.
  EXPECT_EQ(save().getInt(SaveKey::Gold, -1), -1);
  EXPECT_EQ(save().getString(SaveKey::Inventory, "other"), "{}");
  EXPECT_EQ(save().getString(SaveKey::DailyTasks, "other"), "other");

  save().setDouble(SaveKey::Gem, 1.239);
  // Numbers come back rounded to two decimals.
  EXPECT_EQ(save().getDouble(SaveKey::Gem), 1.24);
  save().setInt(SaveKey::Gold, 1234567);
  EXPECT_EQ(save().getInt(SaveKey::Gold), 1234567);
  // The key is stored, so the fallback of true does not count, and 1234567 reads as false.
  EXPECT_FALSE(save().getBool(SaveKey::Gold, true));
  save().setString(112, "it's \"so\"");
  EXPECT_EQ(save().getString(112), "it's \"so\"");
  save().addInt(SaveKey::OwnedSkins, 3);
  save().addInt(SaveKey::OwnedSkins, 3);
  // The list starts with skin 0, which nobody added here. Adding does not look for duplicates, so
  // 3 is there twice until it is read as a set.
  EXPECT_EQ(save().getIntVec(SaveKey::OwnedSkins), (std::vector{0, 3, 3}));
  EXPECT_EQ(save().getIntSet(SaveKey::OwnedSkins), (std::set{0, 3}));
}

TEST_F(SaveManagerTest, ShowsNothingWithoutTheKey) {
  save().setString(100, "a secret acorn");
  const std::string bytes = files::read(path()).value();
  // A plain SQLite file begins with its own name and holds the text of its CREATE TABLE
  // statements, so finding either would mean that the pages are not encrypted.
  for (const char* plain : {"secret", "SQLite", "CREATE TABLE"}) EXPECT_EQ(bytes.find(plain), std::string::npos);

  sqlite3* keyless = nullptr;
  sqlite3_open(path().c_str(), &keyless);
  // sqlite3_open does not read the file yet, so a wrong or absent key shows only at the first
  // query.
  EXPECT_EQ(sqlite3_exec(keyless, "SELECT * FROM DATA;", nullptr, nullptr, nullptr), SQLITE_NOTADB);
  sqlite3_close(keyless);
}

TEST_F(SaveManagerTest, SavesAfterAnInterruptedFirstRun) {
  // An empty file is what remains when the program stops between creating the database and writing
  // its first page.
  files::writeAtomically(path(), "");
  save().init();
  save().setInt(SaveKey::Gold, 7);
  EXPECT_EQ(save().getInt(SaveKey::Gold), 7);
}

TEST_F(SaveManagerTest, SetsAnUnreadableFileAsideAndStartsAnew) {
  // Three ways to be unreadable: bytes that were never a database, a sound database under another
  // key, and a good save with a single flipped bit.
  const std::function<void()> damages[] = {
      [] { files::writeAtomically(path(), std::string(5000, 'x')); },
      [] { SaveDatabase::open(path(), "another key"); },
      [] {
        connect()->write(0, 1.0);
        std::string bytes = files::read(path()).value();
        // This byte lies in the last page, so a look at the start of the file alone would not
        // notice it.
        bytes[bytes.size() - 100] ^= 1;
        files::writeAtomically(path(), bytes);
      },
  };
  int copy = 0;
  for (const auto& damage : damages) {
    // Only data.db goes. The copies set aside stay, so the number at their end must rise from 1 to
    // 3 instead of overwriting an earlier one.
    std::filesystem::remove(path());
    damage();
    // Taken before the next connect(), which moves the file, so that the copy can be compared byte
    // for byte.
    const auto damaged = files::read(path());
    testing::internal::CaptureStderr();
    EXPECT_TRUE(connect()->write(0, 2.0));
    const std::string aside = format("%s.unreadable-%d", path().c_str(), ++copy);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(aside), std::string::npos);
    EXPECT_TRUE(files::read(aside) == damaged) << copy;
  }
}

TEST_F(SaveManagerTest, WritesNothingOnTheStrengthOfAFailedRead) {
  InventoryManager& inventory = *InventoryManager::_singleton;
  save().setInt(SaveKey::Gold, 900);
  save().setIntVec(SaveKey::OwnedSkins, {0, 2});
  save().setString(SaveKey::Inventory, R"({"item_life":4})");

  const auto other = connect();
  // The exclusive lock stops the manager's reads too, so gold answers with the fallback of -1
  // although 900 is stored.
  other->execute("BEGIN EXCLUSIVE;");
  save().init();
  inventory.init();
  EXPECT_EQ(save().getInt(SaveKey::Gold, -1), -1);
  // A save that cannot be read must not pass for one whose daily reward is still due.
  EXPECT_FALSE(Commons::checkDailyReward());
  other->rollBack();

  // The lock is gone, but this value was worked out after a failed read. Storing it would wipe out
  // the 900, so it is dropped, as are the 4000 and 5024 below.
  save().setInt(SaveKey::Gold, 5000);
  {
    const SaveManager::Transaction purchase(SaveManager::Change::Paid);
    save().setInt(SaveKey::Gold, 4000);
    save().setInt(SaveKey::Gem, 1);
  }
  EXPECT_EQ(save().getInt(SaveKey::Gem), 0) << "a payment that could not be made undoes the whole purchase";
  {
    const SaveManager::Transaction win(SaveManager::Change::Earned);
    save().setInt(SaveKey::Gold, 5024);
    save().setInt(SaveKey::Gem, 2);
  }
  EXPECT_EQ(save().getInt(SaveKey::Gem), 2) << "what was earned beside a value worked out from a fallback is kept";
  // Adding works from the stored value and not from the one init() failed to read: 4 lives become
  // 5, and below 900 gold becomes 901.
  inventory.addItem(GameItemType::Life, 1);
  EXPECT_EQ(Commons::addGold(1), Commons::Outcome::Made);
  EXPECT_EQ(save().getInt(SaveKey::Gold), 901);
  // The init() under the lock must not have replaced the skins with the starting list.
  EXPECT_EQ(save().getIntSet(SaveKey::OwnedSkins), (std::set{0, 2}));
  EXPECT_EQ(save().getString(SaveKey::Inventory), R"({"item_life":5})");
}

// Another program's read or write has the save for a moment, and the game waits for it. One that keeps it for longer
// stalls the game once, not at every access.
TEST_F(SaveManagerTest, WaitsAMomentWhileAnotherConnectionHasTheSave) {
  using namespace std::chrono_literals;
  save().setInt(SaveKey::Gold, 10);
  const auto other = connect();
  other->execute("BEGIN EXCLUSIVE;");
  // The lock lasts 300 ms, so the write below begins while it is held and succeeds only by
  // waiting.
  std::thread letGo([&other] {
    std::this_thread::sleep_for(300ms);
    other->rollBack();
  });
  save().setInt(SaveKey::Gold, 20);
  // The thread uses the other connection, so it must be done before that connection is used again.
  letGo.join();
  std::optional<double> stored;
  EXPECT_TRUE(connect()->read(static_cast<int>(SaveKey::Gold), stored));
  EXPECT_EQ(stored, 20);

  other->execute("BEGIN EXCLUSIVE;");
  // The first read waits at least 400 ms before it gives up. The second finds the same lock and
  // must answer within 200 ms.
  for (const auto& [least, most] : {std::pair{400ms, 3000ms}, std::pair{0ms, 200ms}}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(save().getInt(SaveKey::Gold, -1), -1);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(waited >= least && waited <= most) << std::chrono::duration<double>(waited).count() << " s";
  }
  other->rollBack();
  // The fallback given during the lock was not remembered as the value.
  EXPECT_EQ(save().getInt(SaveKey::Gold), 20);
}

// A disk that refuses every write names the first key of a run of refusals, and the first again once one has worked.
TEST_F(SaveManagerTest, NamesARunOfRefusedWritesOnce) {
  // Key 1 is the gem key, so only gems are refused and a gold write still works.
  save().execSql("CREATE TRIGGER full BEFORE INSERT ON DATA WHEN NEW.KEY = 1 BEGIN SELECT RAISE(ABORT, 'full'); END;");
  const auto pay = [](int gems) {
    const SaveManager::Transaction purchase(SaveManager::Change::Paid);
    save().setInt(SaveKey::Gem, gems);
  };
  testing::internal::CaptureStderr();
  // Three refusals in a row give one line. The gold write ends the run, so the fourth payment
  // gives a second.
  for (int gems = 1; gems <= 3; ++gems) pay(gems);
  save().setInt(SaveKey::Gold, 10);
  pay(4);
  const std::string said = testing::internal::GetCapturedStderr();
  std::size_t lines = 0;
  // After the first hit the search is for the shorter text, so a later line about the key counts
  // even if it is worded differently.
  for (std::size_t at = said.find("Key 1 was not saved."); at != std::string::npos; at = said.find("Key 1", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 2u) << said;
}

TEST_F(SaveManagerTest, ATransactionThatFailsLeavesNoTrace) {
  save().setInt(SaveKey::Gold, 10);
  // ABORT undoes the failing statement but leaves the SQL transaction open, so the gold written
  // before it goes only if the Transaction rolls back.
  save().execSql("CREATE TRIGGER full BEFORE INSERT ON DATA WHEN NEW.KEY = 1 BEGIN SELECT RAISE(ABORT, 'full'); END;");
  const std::function<void()> failures[] = {[] { save().setInt(SaveKey::Gem, 1); }, [] { throw std::exception(); }};
  for (const auto& failure : failures) {
    try {
      const SaveManager::Transaction outer(SaveManager::Change::Paid);
      {
        // It ends well before the failure, yet its gold of 0 must vanish with the outer one: an
        // inner transaction does not commit by itself, even an Earned one.
        const SaveManager::Transaction inner(SaveManager::Change::Earned);
        save().setInt(SaveKey::Gold, 0);
      }
      failure();
    } catch (const std::exception&) {
    }
    EXPECT_EQ(save().getInt(SaveKey::Gold), 10);
  }
}

class SaveManagerRefusalTest : public SaveManagerTest, public testing::WithParamInterface<RefusingDisk::Kind> {
 protected:
  // Static, so that the handlers, which capture nothing, can count into it.
  static inline int _refusals = 0;
};

// From the first start, with no save yet, to the folder taking writes again: what a new start then reads.
TEST_P(SaveManagerRefusalTest, KeepsWhatWasEarnedUntilTheDiskTakesIt) {
  RefusingDisk disk(files::getWritablePath(), GetParam());
  ASSERT_TRUE(disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
  SaveManager::_onRefused = [] { ++_refusals; };
  // Refused before init(), so that not even the starting values reach the disk.
  disk.refuse();
  testing::internal::CaptureStderr();
  save().init();
  if (save().getInt(SaveKey::Gold, -1) == -1) save().setInt(SaveKey::Gold, 5000);
  // The 5000 is not on the disk, yet the sum builds on it: 5000 + 200 = 5200, and the outcome is
  // still Made.
  EXPECT_EQ(Commons::addGold(200), Commons::Outcome::Made);
  EXPECT_EQ(save().getInt(SaveKey::Gold), 5200);
  // The checks below count from here, so they do not depend on how many writes the first start
  // tries.
  const int refusals = _refusals;
  EXPECT_GT(refusals, 0);
  {
    SaveManager::Transaction purchase(SaveManager::Change::Paid);
    Commons::addGold(-100);
    save().addInt(SaveKey::OwnedSkins, 4);
    // A payment is not left waiting as earnings are. The commit fails, and both the 100 gold and
    // skin 4 are taken back.
    EXPECT_FALSE(purchase.commit());
  }
  EXPECT_EQ(save().getInt(SaveKey::Gold), 5200);
  EXPECT_EQ(save().getIntVec(SaveKey::OwnedSkins), std::vector{0});
  EXPECT_EQ(_refusals, refusals + 1) << "once for the whole purchase";

  disk.allow();
  save().setInt(SaveKey::SelectedSkin, 2);
  disk.refuse();
  // The 2 was stored a moment ago. The 3 is refused and waits, and must not be lost to the older
  // value in the file.
  save().setInt(SaveKey::SelectedSkin, 3);
  EXPECT_EQ(_refusals, refusals + 2);
  EXPECT_EQ(save().getInt(SaveKey::Gem), 0) << "read through a file opened anew while the folder refuses writes";
  disk.allow();
  save().setInt(SaveKey::Gem, 7);
  EXPECT_EQ(_refusals, refusals + 2) << "the folder takes writes again, with no restart";
  testing::internal::GetCapturedStderr();

  // A new connection sees only what is in the file, as the next start of the game would.
  const auto file = connect();
  std::optional<double> gold, skin, gems;
  std::optional<SaveDatabase::Bytes> skins;
  std::optional<std::string> inventory;
  file->read(static_cast<int>(SaveKey::Gold), gold);
  file->read(static_cast<int>(SaveKey::SelectedSkin), skin);
  file->read(static_cast<int>(SaveKey::Gem), gems);
  file->read(static_cast<int>(SaveKey::OwnedSkins), skins);
  file->read(static_cast<int>(SaveKey::Inventory), inventory);
  EXPECT_EQ(gold, 5200);
  EXPECT_EQ(skin, 3) << "a refused value goes with the next write";
  EXPECT_EQ(gems, 7);
  // Four zero bytes are one int of 0, the starting skin alone, so nothing of the refused purchase
  // got through.
  EXPECT_EQ(skins, SaveDatabase::Bytes(4, 0));
  // The value init() gave at the first start waited as well.
  EXPECT_EQ(inventory, "{}");
}

// The settings lie beside the save, and what their file refused waits in the same way.
TEST_P(SaveManagerRefusalTest, KeepsTheSettingsThatTheDiskRefusedUntilTheSaveIsStored) {
  RefusingDisk disk(files::getWritablePath(), GetParam());
  ASSERT_TRUE(disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
  namespace settings = engine::settings;
  settings::_onRefused = [] { ++_refusals; };
  // Looks in the file itself, since getInt() also gives back a setting that is still waiting.
  const auto written = [](const char* setting) {
    const std::string file = files::read(files::getWritablePath() + "settings.xml").value_or("");
    return file.find(setting) != std::string::npos;
  };
  // The save is stored before the disk refuses, so the one refusal counted below is that of the
  // settings.
  save().init();
  disk.refuse();
  testing::internal::CaptureStderr();
  settings::setInt("current_tutorial", 1);
  EXPECT_EQ(_refusals, 1);
  EXPECT_EQ(settings::getInt("current_tutorial", 0), 1);
  disk.allow();
  save().setInt(SaveKey::Gem, 7);
  EXPECT_TRUE(written(R"(key="current_tutorial" value="1")")) << "with the next write of the save";

  disk.refuse();
  settings::setInt("control_type", 1);
  save().setInt(SaveKey::Gem, 8);
  // False as long as something still cannot be stored, here both the setting and the gems. True
  // means that nothing is left waiting, which includes having had nothing to store.
  EXPECT_FALSE(save().storeWaiting());
  disk.allow();
  EXPECT_TRUE(save().storeWaiting());
  EXPECT_TRUE(save().storeWaiting()) << "and nothing waits any more";
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(written(R"(key="control_type" value="1")"));
  std::optional<double> gems;
  connect()->read(static_cast<int>(SaveKey::Gem), gems);
  EXPECT_EQ(gems, 8);
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveManagerRefusalTest,
                         testing::Values(RefusingDisk::Kind::ReadOnly, RefusingDisk::Kind::Full),
                         [](const auto& kind) { return kind.param == RefusingDisk::Kind::Full ? "Full" : "ReadOnly"; });

/// Trades gold for gems for ever, and writes a byte to the pipe once the first trade is saved.
[[noreturn]] void tradeUntilKilled(int pipe) {
  // Each trade moves one coin inside one transaction, so gold and gems together stay the same in
  // every saved state.
  for (bool first = true;; first = false) {
    {
      const SaveManager::Transaction trade(SaveManager::Change::Paid);
      Commons::addGold(-1);
      Commons::addGem(1);
    }
    // The transaction's scope has closed, so the byte promises a stored trade. _exit skips the
    // exit handlers and static destructors that the fork copied from the test program.
    if (first && write(pipe, "!", 1) != 1) _exit(1);
  }
}

// The start-up data loads on a worker, which may still be at it when the program ends: on a window whose display has
// gone, say, which ends it at once.
TEST_F(SaveManagerTest, AWorkerStillSavingAsTheProgramEndsFindsTheSaveWhole) {
  // Set only after a first save, so that the exit below comes while the worker is in the middle of
  // its loop.
  static std::atomic<bool> saving = false;
  // The statement runs in a child process. std::exit destroys static objects while the detached
  // thread still saves, so a save torn down under it could crash the child and spoil the exit code
  // of 0.
  EXPECT_EXIT(
      {
        std::thread([] {
          for (int gold = 0;; ++gold) {
            save().setInt(SaveKey::Gold, gold);
            saving = true;
          }
        }).detach();
        while (!saving) std::this_thread::yield();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(SaveManagerTest, SurvivesBeingKilledWhileSaving) {
  constexpr double kWealth = 1'000'000;
  // The temporary connection closes at the end of this line. SQLite does not allow an open one to
  // be carried through a fork.
  connect()->write(static_cast<int>(SaveKey::Gold), kWealth);
  double gemsBefore = 0;
  for (int round = 0; round < 12; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) tradeUntilKilled(ends[1]);
    // With the parent's copy of this end closed, read() returns 0 if the child dies early instead
    // of waiting for ever.
    close(ends[1]);
    char started = 0;
    EXPECT_EQ(read(ends[0], &started, 1), 1);
    close(ends[0]);
    // Up to 8 ms, so that the kill falls at a different point of a trade from round to round.
    usleep(engine::random::between(0, 8000));
    kill(child, SIGKILL);
    // Waits until the child is really gone, and its file locks with it, before the save is opened.
    waitpid(child, nullptr, 0);

    // Opening checks every page, and would start a damaged file anew.
    const auto database = connect();
    std::optional<double> gold, gems;
    database->read(static_cast<int>(SaveKey::Gold), gold);
    database->read(static_cast<int>(SaveKey::Gem), gems);
    // Half a trade would leave the sum one off, at 999,999 or 1,000,001.
    ASSERT_EQ(gold.value() + gems.value(), kWealth);
    // Each round saved at least one trade before the kill, so the gems must have grown. The
    // exchange returns the last round's count and keeps the new one.
    ASSERT_GT(*gems, std::exchange(gemsBefore, *gems));
  }
}

}  // namespace
