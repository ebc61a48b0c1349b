/*
 * Follows gold, gems, items and daily tasks from the data files through the managers into the save
 * file and onto the counters. The fixture registers itself as the counters, so a test can compare
 * what the player is shown with what is stored. Balances and item counts are kept within range,
 * and names or types the game does not know are tolerated. The longest test makes single keys of
 * the save file fail and checks that a half-finished purchase is undone in storage, in memory and
 * on screen. The last one reads the shipped data itself.
 */
#include <rapidjson/document.h>

#include <cfloat>
#include <climits>
#include <cstdint>

#include "engine/audio/Audio.h"
#include "engine/base/Calendar.h"
#include "engine/files/Json.h"
#include "game/data/Commons.h"
#include "game/data/ConfigManager.h"
#include "game/data/CurrencyCounters.h"
#include "game/data/DailyTaskManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveManager.h"
#include "game/data/ShopManager.h"
#include "support/GameTest.h"

namespace {

// The document ends with this function, so the Config has to have taken what it needs from it by
// then.
Config configOf(std::string_view json) {
  rapidjson::Document document;
  engine::parseJson(json, document);
  return Config(document);
}

class EconomyTest : public GameTest, public CurrencyCounters {
 protected:
  // From here on the balance updates arrive in the two overrides below.
  EconomyTest() { _shown = this; }
  void updateGoldText(std::optional<int> amount) override { _shownGold = amount; }
  void updateGemText(std::optional<int> amount) override { _shownGems = amount; }

  // Stores the current time as the last claim, which is what ties saved tasks to the day.
  void claimLoginReward() { _save.setString(SaveKey::DailyRewardTime, std::to_string(engine::calendar::now())); }
  /// Makes the file refuse to store the key, as a full disk would, until the next call.
  void refuseWrites(std::optional<SaveKey> key) {
    // Dropping the old trigger first leaves at most one in place, so a new key replaces the one
    // refused before.
    _save.execSql("DROP TRIGGER IF EXISTS refuse;");
    if (!key) return;
    // In SQLite, RAISE(ABORT) undoes the failing statement but leaves an open transaction open.
    // Writes made earlier in the same purchase are therefore still there for the code under test
    // to roll back.
    _save.execSql(
        format("CREATE TRIGGER refuse BEFORE INSERT ON DATA WHEN NEW.KEY = %d BEGIN SELECT RAISE(ABORT, 'full'); END;",
               static_cast<int>(*key)));
  }
  int valueOf(const char* id) { return _tasks.getDailyTasks().at(id).at("currentValue").asInt(); }

  SaveManager& _save = *SaveManager::_singleton;
  InventoryManager& _inventory = *InventoryManager::_singleton;
  DailyTaskManager& _tasks = *DailyTaskManager::_singleton;
  // Starts at -1, which differs from an empty balance and from 0, so a counter that was not
  // updated can be told apart.
  std::optional<int> _shownGold = -1;  ///< empty for a balance that could not be read
  std::optional<int> _shownGems = -1;
};

TEST(ConfigTest, SortsMembersByKind) {
  const Config config = configOf(R"({"on": true, "two": 2, "list": [1, 2.7, -2.7, true, "a", {"n": 5}, null, [9]],
                                     "child": {"name": "pip"}})");
  EXPECT_TRUE(config.getBool("on"));
  // A number is no bool, so the default decides, whichever it is.
  EXPECT_TRUE(config.getBool("two", true));
  EXPECT_FALSE(config.getBool("two", false));
  // A list is filtered by the kind asked for: here the numbers, cut towards zero, so 2.7 gives 2
  // and -2.7 gives -2. The true in the list does not count as 1.
  EXPECT_EQ(config.getIntVec("list"), (std::vector{1, 2, -2}));
  // Asked for a single number, a list gives its first.
  EXPECT_EQ(config.getDouble("list"), 1);
  EXPECT_EQ(config.getStringVec("list"), std::vector<std::string>{"a"});
  EXPECT_EQ(config.getConfigVec("list").at(0).getInt("n"), 5);
  EXPECT_EQ(config.getConfig("child").getString("name"), "pip");
  // A missing child reads as an empty one, so lookups can be chained without a check in between.
  EXPECT_EQ(config.getConfig("none").getDouble("name", 4), 4);
}

TEST(ConfigTest, ListsOfNumbersOutOfRangeStopAtTheEnds) {
  const Config config = configOf(R"({"list": [1e300, -1e300, 3e9, -2.5]})");
  // 3e9 is more than INT_MAX, about 2.147e9, and stops there, while the 64-bit list below keeps it
  // whole. An unchecked cast of 1e300 to an integer would be undefined in C++.
  EXPECT_EQ(config.getIntVec("list"), (std::vector{INT_MAX, INT_MIN, INT_MAX, -2}));
  EXPECT_EQ(config.getLongVec("list"), (std::vector<std::int64_t>{INT64_MAX, INT64_MIN, 3'000'000'000, -2}));
  EXPECT_EQ(config.getFloatVec("list"), (std::vector{FLT_MAX, -FLT_MAX, 3e9f, -2.5f}));
}

TEST_F(EconomyTest, BalancesStayInRangeAndReachTheCounters) {
  Commons::claimReward(RewardType::Gold, 20);
  // A reward type that is not known pays nothing, so the gem counter keeps its starting -1.
  Commons::claimReward(static_cast<RewardType>(2), 99);
  EXPECT_EQ(_shownGold, 20);
  EXPECT_EQ(_shownGems, -1);
  // 20 - 30 would be -10, and the balance stops at 0.
  ShopManager::getInstance()->addGold(-30);
  EXPECT_EQ(_shownGold, 0);
  Commons::addGem(INT_MAX);
  // One more gem would overflow the int. The balance stays and the caller is told by the outcome.
  EXPECT_EQ(Commons::addGem(1), Commons::Outcome::Full);
  EXPECT_EQ(_shownGems, INT_MAX);
}

TEST_F(EconomyTest, PacksAddKnownItemsAndSpareOtherSavedNames) {
  _save.setString(SaveKey::Inventory, R"({"item_life":1,"relic":7})");
  // Reads the saved text, so it has to follow the setString above. "relic" is no known item but
  // must survive the next save.
  _inventory.init();
  // Type 2 brings the lives from 1 to 1 + 3 = 4, and the unknown type 9 is passed over.
  ShopManager::getInstance()->addItemToInventory(
      configOf(R"([{"type": 2, "count": 3}, {"type": 9, "count": 1}])").getItems());
  // There is no star to take, so the count stays at 0 and is stored as such.
  _inventory.addItem(GameItemType::Star, -1);
  EXPECT_EQ(_inventory.getGameItemByType(GameItemType::Life).count, 4);
  EXPECT_EQ(_save.getString(SaveKey::Inventory), R"({"item_life":4,"item_star":0,"relic":7})");
}

TEST_F(EconomyTest, TheLoginRewardIsDueOnceADay) {
  const auto noonOf = [](int year, int month, int day) {
    engine::calendar::setDate(year, month, day);
    return std::to_string(engine::calendar::now());
  };
  // The entries are evaluated in order and noonOf moves the clock, so the last one leaves it at 10
  // March 2025, the day the claims are judged on. Keep that entry last. A text that is no number
  // or is too long for one counts as no claim, and a claim dated in the future is not due.
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"soon", true},
      {"99999999999999999999999", true},
      {noonOf(2025, 3, 9), true},
      {noonOf(2024, 12, 31), true},
      {noonOf(2026, 1, 1), false},
      {noonOf(2025, 3, 10), false},
  };
  for (const auto& [lastClaim, due] : cases) {
    _save.setString(SaveKey::DailyRewardTime, lastClaim);
    EXPECT_EQ(Commons::checkDailyReward(), due) << lastClaim;
  }
}

TEST_F(EconomyTest, ATaskClimbsItsLadder) {
  writeAsset("configs/daily_tasks.json", R"({"400": {"name": "walk", "rewards": [
      {"target": 10, "reward": 50, "rewardType": 0}, {"target": 20, "reward": 2, "rewardType": 1}]}})");
  _tasks.init();
  // A type that is not known must neither fail nor add a task.
  reportTaskProgress(static_cast<TaskTargetType>(77));
  EXPECT_EQ(_tasks.getDailyTasks().size(), 5u);
  reportTaskProgress(TaskTargetType::Distance, 8);
  EXPECT_EQ(_tasks.getDailyTaskStatus(), 0);
  // 8 + 3 = 11 passes the first target of 10. The next call gives no amount.
  reportTaskProgress(TaskTargetType::Distance, 3);
  reportTaskProgress(TaskTargetType::Distance);
  EXPECT_EQ(valueOf("401"), 1);
  EXPECT_EQ(_tasks.getDailyTaskStatus(), 1);

  _tasks.claimReward("400");
  EXPECT_EQ(_save.getInt(SaveKey::Gold), 50);
  EXPECT_EQ(_tasks.getLastSaveData(), _tasks.getDailyTasks());
  // Progress carries on over a claim: 8 + 3 + 1 + 8 = 20, just the second target. If the claim
  // started the count again, or the call without an amount added nothing, the 2 gems would not be
  // paid.
  reportTaskProgress(TaskTargetType::Distance, 8);
  _tasks.claimReward("400");
  EXPECT_EQ(_shownGems, 2);
  EXPECT_EQ(_tasks.getDailyTaskStatus(), -1);
}

// Whatever a later save stores comes from memory, so a purchase, claim or reward that cannot be saved must leave
// nothing behind there either: no items for nothing, no lost reward, no counter that shows what was never paid.
TEST_F(EconomyTest, WhatCannotBeSavedIsForgottenAsWell) {
  writeAsset("configs/daily_tasks.json", R"({"400": {"name": "walk", "rewards": [
      {"target": 10, "reward": 50, "rewardType": 0}]}})");
  _inventory.init();
  _tasks.init();
  // Reaches the target of 10, so that the claim has a reward to lose.
  reportTaskProgress(TaskTargetType::Distance, 10);
  _tasks.saveData();
  // Written straight to the file, so the counters are set to the same numbers in the loop below.
  _save.setInt(SaveKey::Gold, 100);
  _save.setInt(SaveKey::Gem, 10);
  ShopManager& shop = *ShopManager::getInstance();
  const std::vector<Config> lives = configOf(R"([{"type": 2, "count": 3}])").getItems();
  const auto buyLivesWithGems = [&] {
    // The purchase is settled when this object goes out of scope, after both changes were tried.
    // It needs a name, as a temporary would end before the first change.
    const SaveManager::Transaction purchase(SaveManager::Change::Paid);
    shop.addGem(-5);
    shop.addItemToInventory(lives);
  };
  const auto buyLivesWithGold = [&] {
    const SaveManager::Transaction purchase(SaveManager::Change::Paid);
    shop.addGold(-50);
    shop.addItemToInventory(lives);
  };
  const auto buyGold = [&] {
    const SaveManager::Transaction purchase(SaveManager::Change::Paid);
    shop.addGem(-5);
    shop.addGold(500);
  };
  const auto claimWalk = [this] { _tasks.claimReward("400"); };
  // The rows refuse the first write of an attempt or a later one. When the inventory is refused,
  // the gems have already gone from 10 to 5 and must come back.
  const struct {
    SaveKey refused;
    std::function<void()> attempt;
  } cases[] = {
      {SaveKey::Gem, buyLivesWithGems},
      {SaveKey::Inventory, buyLivesWithGems},
      {SaveKey::Inventory, buyLivesWithGold},
      {SaveKey::Gold, buyGold},
      {SaveKey::Gold, claimWalk},
      {SaveKey::DailyTasks, claimWalk},
  };
  // Static, so that the callback can count without capturing anything.
  static int reports = 0;
  Commons::_onCurrencyChanged = [](const char*, int) { ++reports; };
  for (const auto& [refused, attempt] : cases) {
    SCOPED_TRACE(static_cast<int>(refused));
    Commons::updateGoldText(100);
    Commons::updateGemText(10);
    refuseWrites(refused);
    testing::internal::CaptureStderr();
    attempt();
    // The failure has to leave a message, not pass in silence.
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reports, 0) << "no word to analytics of a change undone";
    EXPECT_TRUE(engine::audio::getPlaybacks().empty()) << "no reward sound for a claim undone";
    // Writes work again from here, so whatever memory still holds would now reach the file.
    refuseWrites(std::nullopt);
    EXPECT_EQ(_shownGold, 100);
    EXPECT_EQ(_shownGems, 10);

    // Later saves, of the same kinds of thing.
    _inventory.addItem(GameItemType::Life, 0);
    _tasks.saveData();
    EXPECT_EQ(_save.getInt(SaveKey::Gold), 100);
    EXPECT_EQ(_save.getInt(SaveKey::Gem), 10);
    EXPECT_EQ(_inventory.getGameItemByType(GameItemType::Life).count, 0);
    EXPECT_EQ(_save.getString(SaveKey::Inventory), R"({"item_life":0})");
    EXPECT_EQ(_tasks.getLastSaveData().at("400").at("currentLevel"), 0);
  }
  claimWalk();
  // 100 + 50 = 150, with one report and one sound, now that the claim goes through.
  EXPECT_EQ(_save.getInt(SaveKey::Gold), 150) << "the reward is still there to claim";
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(engine::audio::getPlaybacks().size(), 1u);
}

TEST_F(EconomyTest, TasksLastAsLongAsTheLoginRewardStaysClaimed) {
  // Comes before init, which keeps saved tasks only while the claim is of the current day.
  claimLoginReward();
  _save.setString(SaveKey::DailyTasks, R"({"400": {"currentValue": 6}, "401": 3})");
  _tasks.init();
  EXPECT_EQ(valueOf("400"), 6);
  // The saved entry is a bare 3 where an object is expected, so this task starts from 0 and does
  // not spoil the other.
  EXPECT_EQ(valueOf("401"), 0);

  // Moves the clock to another day than the claim, so the next init brings a fresh set of five
  // tasks.
  engine::calendar::setDate(2025, 3, 11);
  _tasks.init();
  EXPECT_EQ(valueOf("400"), 0);
  EXPECT_EQ(_tasks.getLastSaveData().size(), 5u);
}

TEST_F(EconomyTest, TheShippedDataIsComplete) {
  _tasks.init();
  _inventory.init();
  ConfigManager& configs = *ConfigManager::_singleton;
  configs.load();
  EXPECT_EQ(configs.getConfig(ConfigType::DailyRewards).getItems().size(), 7u);
  // The set of tasks may differ from call to call, so many are drawn to meet a task that has no
  // levels in the data.
  for (int draw = 0; draw < 100; ++draw) {
    for (const auto& [id, progress] : DailyTaskManager::createNewDailyTaskData()) {
      ASSERT_FALSE(_tasks.getTaskInfoById(id).levels.empty()) << id;
    }
  }
  for (const Config& pack : configs.getConfig(ConfigType::Shops).getItems()) {
    EXPECT_GT(pack.getInt("gemCost"), 0);
    for (const Config& item : pack.getConfigVec("items")) {
      // An empty name would mean that a pack sells a type the item data does not describe.
      EXPECT_NE(_inventory.getGameItemByType(static_cast<GameItemType>(item.getInt("type"))).name, "");
    }
  }
}

}  // namespace
