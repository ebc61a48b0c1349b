/*
 * Opens the home screen, shop, tasks, wardrobe and popups as a player would, by tapping widgets by
 * name, and compares what they show with what is stored. Much of it is about money: a purchase,
 * reward or video has to change the balance, the screen and the save together, or leave them as
 * they were. Failed writes are brought about with an SQLite trigger, a second connection that
 * locks the database, or a folder that refuses writes. The tests share singletons for the save,
 * inventory, tasks and configuration, so each sets the values it depends on first.
 */
#include <climits>
#include <functional>
#include <regex>

#include "../ui/ScreenTest.h"
#include "BuildSettings.h"
#include "engine/base/Calendar.h"
#include "engine/files/Files.h"
#include "engine/files/Settings.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/data/Commons.h"
#include "game/data/ConfigManager.h"
#include "game/data/DailyTaskManager.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveDatabase.h"
#include "game/data/SaveManager.h"
#include "game/data/Skins.h"
#include "game/data/Texts.h"
#include "game/level/StageProgress.h"
#include "game/menus/FreeGemVideo.h"
#include "game/menus/store/ShopLayer.h"
#include "game/services/Ads.h"
#include "game/services/FireUtils.h"
#include "game/stages/StageManager.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/Navigation.h"
#include "sdk/device/Device.h"
#include "support/RefusingDisk.h"

namespace {

constexpr const char* kWatchedVideos = "watch_video_count";  // as analytics counts them

// Gives each test the sprite sheets its screens draw from, and short helpers for the steps they
// have in common. The video helper relies on the ad services having been started by the test
// itself.
class MenusTest : public ScreenTest {
 protected:
  MenusTest() {
    for (const char* sheet : {"menus", "rate_dialog", "stage_map", "store", "wardrobe"}) {
      engine::SpriteFrameCache::get().addSheet(format("%s.plist", sheet));
    }
    // Counts the login reward as claimed just now, or its dialog would open over the home screen
    // and take the taps. Tests that want the reward set this to an empty string.
    save().setString(SaveKey::DailyRewardTime, std::to_string(engine::calendar::now()));
  }

  static SaveManager& save() { return *SaveManager::_singleton; }

  static void goHome() {
    navigation::openHome();
    run();
  }

  static void loadTasks(const std::string& json) {
    save().setString(SaveKey::DailyTasks, json);
    // The manager takes its tasks from the save, so the text has to be stored before this call.
    DailyTaskManager::_singleton->init();
  }

  /// Taps, and lets a popup grow.
  static void choose(std::string_view name) {
    tapWidget(name);
    runSeconds(0.3f);
  }

  // Needs the home screen on top and the ad services started, since it first waits until a
  // rewarded video is ready. A failed ASSERT leaves only this helper, so the calling test goes on
  // and fails at its own checks.
  static void startVideo() {
    ASSERT_TRUE(runUntil([] { return pelmora::admob::hasRewarded(FreeGemVideo::kRewardedSlot); }));
    choose("btnWatch");
    choose("okButton");
  }

  static std::string redDot() {
    const auto* dot = CommonLayer::_instance->require<engine::Button>("redDot");
    return dot->isVisible() ? dot->getTitle()->getText() : "hidden";
  }
};

TEST_F(MenusTest, APurchaseNeedsItsWholePriceAndNoMore) {
  const struct {
    const char* button;
    // Each price is tried one short and then exact. itempack_2 costs 300 gold or 10 gems and gives
    // 3 mushrooms: 299 gold buys nothing, and 300 leaves 0. goldpack_1 turns 10 gems into 250
    // gold, so 5 becomes 255.
    int gold, gems;
    int goldAfter, gemsAfter, mushroomsGained;
  } cases[] = {
      {"itempack_2_gold", 299, 99, 299, 99, 0}, {"itempack_2_gold", 300, 99, 0, 99, 3},
      {"itempack_2_gem", 999, 9, 999, 9, 0},    {"itempack_2_gem", 999, 10, 999, 0, 3},
      {"goldpack_1_gem", 5, 9, 5, 9, 0},        {"goldpack_1_gem", 5, 10, 255, 0, 0},
  };
  const auto mushrooms = [] { return InventoryManager::_singleton->getGameItemByType(GameItemType::Mushroom).count; };
  for (const auto& c : cases) {
    SCOPED_TRACE(format("%s with %d and %d", c.button, c.gold, c.gems));
    save().setInt(SaveKey::Gold, c.gold);
    save().setInt(SaveKey::Gem, c.gems);
    const int before = mushrooms();
    navigation::openShop();
    // The first letter of the button's name tells which tab of the shop holds it.
    choose(c.button[0] == 'i' ? "btnItem" : "btnGold");
    choose(c.button);
    // A dialog opens for a sale and for a refusal alike, so only the balances below tell them
    // apart.
    EXPECT_EQ(stack(), "Common* Dialog");
    EXPECT_EQ(save().getInt(SaveKey::Gold), c.goldAfter);
    // Gold is checked in the save and gems on the label, so both the stored and the displayed side
    // are covered.
    EXPECT_EQ(CommonLayer::_instance->require<engine::Label>("txtGem")->getText(), std::to_string(c.gemsAfter));
    EXPECT_EQ(mushrooms() - before, c.mushroomsGained);
  }
}

// A gain that a balance or a count cannot hold whole is refused with a word, and takes nothing.
TEST_F(MenusTest, AGainThatCannotBeHeldWholeIsRefusedAndTakesNothing) {
  // Leaves room for 47 below the largest int, 2,147,483,647. The 250 gold of a pack or the 200 of
  // a login reward do not fit, and adding them would overflow.
  constexpr int kNearlyFull = 2'147'483'600;
  const auto mushrooms = [] { return InventoryManager::_singleton->getGameItemByType(GameItemType::Mushroom).count; };
  const struct {
    const char* name;
    int gold, gems, mushrooms;
    std::function<void()> attempt;
    const char* refusal;
  } cases[] = {
      {"a gold pack", kNearlyFull, 10, 0,
       [] {
         navigation::openShop();
         choose("goldpack_1_gem");
       },
       "gold_full"},
      {"a task's reward", kNearlyFull, 0, 0,
       [] {
         // A task at level 1 whose value is high enough for its reward to be collected.
         loadTasks(R"({"400": {"currentLevel": 1, "currentValue": 800}})");
         goHome();
         choose("btnDailyTask");
         choose("btnCollect400");
       },
       "gold_full"},
      {"a video's gems", 0, INT_MAX, 0,
       [] {
         FireUtils::init();
         pelmora::admob::init();
         runSeconds(2);
         goHome();
         startVideo();
         runUntil([] { return stack() == "Common* Dialog"; });
       },
       "gems_full"},
      {"an item pack", 300, 0, INT_MAX,
       [] {
         navigation::openShop();
         choose("btnItem");
         choose("itempack_2_gold");
       },
       "items_full"},
      // Last, as it stays due.
      {"the day's login reward", kNearlyFull, 0, 0,
       [] {
         // With no claim on record the reward is due, and opening the home screen tries to pay it.
         save().setString(SaveKey::DailyRewardTime, "");
         goHome();
         runSeconds(1);
       },
       "gold_full"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    save().setInt(SaveKey::Gold, c.gold);
    save().setInt(SaveKey::Gem, c.gems);
    // Adds the difference, which sets the count exactly whatever the case before left. After
    // INT_MAX the next step is 0 - INT_MAX, which an int still holds.
    InventoryManager::_singleton->addItem(GameItemType::Mushroom, c.mushrooms - mushrooms());
    c.attempt();
    EXPECT_EQ(layers().getTopLayer()->require<engine::Label>("msgText")->getText(), localized(c.refusal));
    EXPECT_EQ(save().getInt(SaveKey::Gold), c.gold);
    EXPECT_EQ(save().getInt(SaveKey::Gem), c.gems);
    EXPECT_EQ(mushrooms(), c.mushrooms);
  }
  EXPECT_TRUE(Commons::checkDailyReward()) << "the reward is still due";
  // The task has not moved up a level, so its reward can be collected once there is room.
  EXPECT_EQ(DailyTaskManager::_singleton->getDailyTasks().at("400").at("currentLevel"), 1);
}

TEST_F(MenusTest, APackThatWouldPayForBeingBoughtIsNotSoldAndIsNamed) {
  std::string shops = engine::files::read("configs/shops.json").value();
  // Puts a minus sign between the two captured parts, so the price keeps its digits and turns
  // negative. Buying such a pack would add gold instead of taking it.
  shops = std::regex_replace(shops, std::regex(R"(("itempack_1", "goldCost": )(\d+))"), "$1-$2");
  shops = std::regex_replace(shops, std::regex(R"(("type": 1, "count": )(\d+))"), "$1-$2");
  writeAsset("configs/shops.json", shops);
  // The configuration is already in memory, so it has to be dropped and read again for the edited
  // file to count.
  ConfigManager::_singleton->unload();
  ConfigManager::_singleton->load();
  save().setInt(SaveKey::Gold, 5200);

  // The capture spans the opening of the shop and of its item tab, where the complaints are
  // expected.
  testing::internal::CaptureStderr();
  navigation::openShop();
  choose("btnItem");
  const std::string errors = testing::internal::GetCapturedStderr();
  for (const char* line : {R"(configs/shops.json: "itempack_1" has a negative "goldCost", and is not sold)",
                           R"(configs/shops.json: "itempack_2" has a negative "count", and is not sold)"}) {
    EXPECT_NE(errors.find(line), std::string::npos) << errors;
  }
  const Node* shop = layers().getTopLayer();
  EXPECT_EQ(shop->findDescendant("itempack_1_gold"), nullptr);
  EXPECT_EQ(shop->findDescendant("itempack_2_gem"), nullptr);
  choose("itempack_3_gold");
  // 5200 - 500 = 4700.
  EXPECT_EQ(save().getInt(SaveKey::Gold), 4700) << "the sound packs are sold as ever";
}

TEST_F(MenusTest, ASkinIsNotPaidForUnlessItIsSaved) {
  save().setInt(SaveKey::Gem, 500);
  goHome();
  choose("btnInventory");
  runSeconds(1);
  choose("skin1");
  // Set up after the skin has been picked and just before the purchase is confirmed, so only the
  // payment meets it. Were the trigger missing, the purchase would go through and the checks below
  // would fail for the wrong reason.
  ASSERT_TRUE(save().execSql(
      "CREATE TRIGGER full BEFORE INSERT ON DATA WHEN NEW.KEY = 2 BEGIN SELECT RAISE(ABORT, 'full'); END;"));
  choose("yesButton");
  // The gems have to come back in memory too, not just stay as they were in the database.
  EXPECT_EQ(save().getInt(SaveKey::Gem), 500);
  EXPECT_FALSE(Skins::isOwned(1));
  EXPECT_EQ(CommonLayer::_instance->require<engine::Label>("txtGem")->getText(), "500");
  EXPECT_TRUE(CommonLayer::_instance->require<engine::ImageView>("skin1")->isGreyscale()) << "still for sale";
}

// The dot carries the number of rewards waiting, here 1, then "!" when none is waiting but tasks
// are still open, and it goes once both tasks are done.
TEST_F(MenusTest, TheRedDotFollowsTheTasks) {
  loadTasks(R"({"400": {"currentLevel": 1, "currentValue": 800}, "401": {"currentLevel": 2, "currentValue": 9}})");
  goHome();
  EXPECT_EQ(redDot(), "1");
  choose("btnDailyTask");
  choose("btnCollect400");
  pressBack();
  EXPECT_EQ(redDot(), "!");

  reportTaskProgress(TaskTargetType::Distance, 800);
  choose("btnDailyTask");
  for (const char* button : {"btnCollect400", "btnCollect401"}) {
    choose(button);
    EXPECT_FALSE(layers().getTopLayer()->require<engine::Button>(button)->isEnabled());
  }
  pressBack();
  EXPECT_EQ(redDot(), "hidden");
  EXPECT_EQ(save().getInt(SaveKey::Gem), 7);
}

TEST_F(MenusTest, AGoButtonLeadsToItsStageOrTheFurthestOpenOne) {
  loadTasks(R"({"1": {}, "3": {}, "5": {}})");
  // Opens the stages one after another until it reaches zone 1, stage 2, counted from 0, which
  // players see as 2-3. The condition passes all of zone 0, then stages 0 and 1 of zone 1.
  for (StageId id; id.zone < 1 || id.stage < 2; id = *getStageAfter(id)) unlockStageAfter(id);
  const StageManager& stages = *StageManager::_singleton;
  // 2-3 is the furthest open stage, and it is where task 5 leads; tasks 1 and 3 lead to stages of
  // their own that are already open.
  for (const auto& [button, stage] : {std::pair{"btnGo5", "2-3"}, {"btnGo1", "1-2"}, {"btnGo3", "2-1"}}) {
    goHome();
    choose("btnDailyTask");
    choose(button);
    EXPECT_TRUE(runUntil([] { return stack() == "Common Stage"; })) << button;
    EXPECT_EQ(format("%d-%d", stages.currentZone + 1, stages.currentStage + 1), stage);
  }
}

TEST_F(MenusTest, ADamagedSaveStillOpensEveryScreen) {
  // Tasks with unknown ids, a negative level, and a plain number where an object belongs.
  loadTasks(R"({"0": {}, "77": {}, "400": {"currentLevel": -4}, "401": 3})");
  // One skin below the valid range and one above it; both have to fall back to 0.
  for (const int skin : {-1, 5}) {
    save().setInt(SaveKey::SelectedSkin, skin);
    goHome();
    for (const char* button : {"btnDailyTask", "btnAdventure", "btnInventory"}) {
      choose(button);
      pressBack();
    }
    EXPECT_EQ(Skins::getSelected(), 0);
  }
}

TEST_F(MenusTest, FreeGemsArePaidEvenIfTheScreenHasGoneAndThenRunOut) {
  FireUtils::init();
  pelmora::admob::init();
  runSeconds(2);
  // The number of videos still on offer: it reaches 0 after the two watched here, and the button
  // goes with it.
  save().setInt(SaveKey::FreeGemVideos, 2);
  goHome();
  startVideo();
  // Replaces the home screen while the video runs. The gems must arrive all the same, and no
  // thanks may open over the new screen.
  layers().setLayer(create<PlainLayer>("Elsewhere"));
  EXPECT_TRUE(runUntil([] { return save().getInt(SaveKey::Gem) >= 2; }));
  EXPECT_EQ(stack(), "Elsewhere");

  goHome();
  startVideo();
  EXPECT_TRUE(runUntil([] { return stack() == "Common* Dialog"; }));
  EXPECT_FALSE(CommonLayer::_instance->require("btnWatch")->isVisible());
  EXPECT_EQ(save().getInt(SaveKey::FreeGemVideos), 0);
}

// Another program holds the save as the video ends: the gems wait for it and are added once it lets go, but are not
// reported as watched for.
TEST_F(MenusTest, AVideoIsReportedOnlyWithTheGemsItGave) {
  FireUtils::init();
  pelmora::admob::init();
  runSeconds(2);
  goHome();
  const int watched = engine::settings::getInt(kWatchedVideos, 0);
  startVideo();
  // A second connection to the same file. Its exclusive transaction keeps the game from writing
  // until it is rolled back, and the rollback changes nothing itself.
  const auto other = SaveDatabase::open(engine::files::getWritablePath() + "data.db", build::kSavePassword);
  other->execute("BEGIN EXCLUSIVE;");
  testing::internal::CaptureStderr();
  // Long enough for the video to end and the payment to be tried while the lock is held.
  runSeconds(7);
  EXPECT_EQ(engine::settings::getInt(kWatchedVideos, 0), watched);
  other->rollBack();
  testing::internal::GetCapturedStderr();
  const int kept = save().getInt(SaveKey::Gem);
  // A video gives from 2 to 5 gems.
  EXPECT_TRUE(kept >= 2 && kept <= 5) << kept;

  startVideo();
  EXPECT_TRUE(runUntil([kept] { return save().getInt(SaveKey::Gem) > kept; }));
  // Up by exactly one: the second video counts, and the first is not reported late along with it.
  EXPECT_EQ(engine::settings::getInt(kWatchedVideos, 0), watched + 1);
}

// The data folder refuses writes for real, and then takes them again.
TEST_F(MenusTest, NothingUnpaidIsGivenOrThankedForAndNothingEarnedIsLost) {
  RefusingDisk disk(engine::files::getWritablePath(), RefusingDisk::Kind::ReadOnly);
  ASSERT_TRUE(disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
  FireUtils::init();
  pelmora::admob::init();
  runSeconds(2);
  save().setInt(SaveKey::Gold, 1000);
  save().setInt(SaveKey::Gem, 50);
  save().setString(SaveKey::DailyRewardTime, "");
  // Comes after the starting balances are stored and the ad services are running, so the refusal
  // meets only what the test does next.
  disk.refuse();
  testing::internal::CaptureStderr();

  goHome();
  runSeconds(1);
  EXPECT_FALSE(Commons::checkDailyReward()) << "claimed, and paid";
  // Earnings are kept in memory while the disk refuses them: 1000 + 200 = 1200.
  EXPECT_EQ(save().getInt(SaveKey::Gold), 1200);
  pressBack();
  startVideo();
  EXPECT_TRUE(runUntil([] { return save().getInt(SaveKey::Gem) > 50; }));
  runSeconds(1);
  EXPECT_EQ(stack(), "Common") << "the gems are kept, but no word of a save";
  const int gems = save().getInt(SaveKey::Gem);

  navigation::openShop();
  choose("btnItem");
  choose("itempack_2_gold");
  EXPECT_EQ(stack(), "Common") << "no thanks for what was not paid";
  // A purchase is treated the other way round from an earning. What cannot be saved is not sold,
  // so the gold stays at 1200 instead of falling to 900.
  EXPECT_EQ(save().getInt(SaveKey::Gold), 1200);
  EXPECT_EQ(InventoryManager::_singleton->getGameItemByType(GameItemType::Mushroom).count, 0);

  disk.allow();
  // Any write that succeeds should carry along what was held back, so a setting that has nothing
  // to do with the balances is stored here.
  save().setInt(SaveKey::SelectedSkin, 0);
  testing::internal::GetCapturedStderr();
  // Reads through a connection of its own, to see what is in the file and not what the game holds
  // in memory.
  const auto file = SaveDatabase::open(engine::files::getWritablePath() + "data.db", build::kSavePassword);
  std::optional<double> gold, gem;
  std::optional<std::string> claim, inventory;
  file->read(static_cast<int>(SaveKey::Gold), gold);
  file->read(static_cast<int>(SaveKey::Gem), gem);
  file->read(static_cast<int>(SaveKey::DailyRewardTime), claim);
  file->read(static_cast<int>(SaveKey::Inventory), inventory);
  // An optional left empty by a missing row is unequal to any number, so a lost value fails here
  // too.
  EXPECT_EQ(gold, 1200);
  EXPECT_EQ(gem, gems);
  EXPECT_NE(claim.value_or(""), "");
  EXPECT_EQ(inventory.value_or("{}").find("item_mushroom"), std::string::npos);
}

// Looks through the whole scene for a label with exactly this text. The walk cannot be broken off,
// so a match is remembered while the remaining nodes go by.
bool isShown(const std::string& text) {
  bool found = false;
  engine::Director::get().getScene()->forEachInDrawOrder([&](engine::Node& node) {
    const auto* label = dynamic_cast<engine::Label*>(&node);
    found = found || (label && label->getText() == text);
  });
  return found;
}

// The data folder refuses writes for real, and then takes them again as the player asks to quit.
TEST_F(MenusTest, TheExitQuestionTriesToSaveAndSaysWhatQuittingWouldLose) {
  RefusingDisk disk(engine::files::getWritablePath(), RefusingDisk::Kind::ReadOnly);
  ASSERT_TRUE(disk.isMounted()) << "it mounts in a namespace of its own, which takes root or user namespaces";
  const auto question = [] { return layers().getTopLayer()->require<engine::Label>("msgText")->getText(); };
  const std::string unsaved = localized("exit_unsaved");
  const std::string settings = engine::files::getWritablePath() + "settings.xml";
  goHome();
  testing::internal::CaptureStderr();

  const std::string notice = localized("save_refused");
  disk.refuse();
  save().setInt(SaveKey::Gold, 4321);
  // Changes the settings file, which is separate from the save, so both have something unsaved
  // when the question comes.
  Milestones::countRateShowing();
  // Outlasts the notice that the refused write brings up, so that one found later can only be new.
  runSeconds(3);
  ASSERT_FALSE(isShown(notice)) << "the notice of the refusal has gone";
  pressBack();
  EXPECT_EQ(question(), unsaved);
  run();
  EXPECT_FALSE(isShown(notice)) << "the question says it, and the notice would say it again";
  pressBack();
  EXPECT_EQ(stack(), "Common") << "no, and back to the game";

  disk.allow();
  pressBack();
  // The plain question, without the warning, shows that asking to quit tried the save again and
  // got it through.
  EXPECT_EQ(question(), localized("Do you want to exit Super Fendrel?")) << "stored as the player asked";
  pressBack();
  std::optional<double> gold;
  SaveDatabase::open(engine::files::getWritablePath() + "data.db", build::kSavePassword)
      ->read(static_cast<int>(SaveKey::Gold), gold);
  EXPECT_EQ(gold, 4321);
  // The settings must have been written as well, not just the database.
  EXPECT_NE(engine::files::read(settings).value_or("").find(R"("rate_dialog_show" value="1")"), std::string::npos);

  // The settings alone, which say so as the save does.
  runSeconds(3);
  ASSERT_FALSE(isShown(notice)) << "the notice of the first refusal has gone";
  disk.refuse();
  // Touches the settings and leaves the save alone, yet the same notice and the same warning are
  // expected.
  Milestones::countRateShowing();
  run();
  EXPECT_TRUE(isShown(notice));
  pressBack();
  EXPECT_EQ(question(), unsaved);
  runSeconds(0.3f);
  choose("yesButton");
  EXPECT_TRUE(director().hasEnded()) << "quits all the same";
  testing::internal::GetCapturedStderr();
}

TEST_F(MenusTest, OnlyFiveStarsOpenTheStore) {
  goHome();
  // Both rounds pick three stars first. Confirming that opens no link, while changing it to five
  // opens one.
  for (const auto& [last, links] : {std::pair{"okBtn", 0u}, {"btnStar5", 1u}}) {
    int closings = 0;
    BaseLayer* popup = navigation::newRatePopup([&closings] { ++closings; });
    layers().pushLayer(popup, false);
    choose("btnStar3");
    // Searched for inside RatePopup2, the second step of the popup, and tapped where it stands on
    // the screen.
    tap(popup->require("RatePopup2")->findDescendant(last)->getWorldPosition());
    runSeconds(0.3f);
    EXPECT_EQ(closings, 1);
    // The list of opened links grows over both rounds, so the round that opens none has to come
    // first.
    EXPECT_EQ(sdk::device::getOpenedUrls().size(), links);
  }
  // Each popup counts as one showing, whatever the answer was.
  EXPECT_EQ(Milestones::getRateShowings(), 2);
}

}  // namespace
