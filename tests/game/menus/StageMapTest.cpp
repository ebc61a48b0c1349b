/*
 * Drives the stage map through its own taps and arrows and checks which stage is current, where
 * the hero stands and whether the stage popup opens. Progress is set up first by unlocking stages
 * one after another, then the map is opened either from the home screen or by being sent to a
 * stage. Nodes are found by name among those in view, so a page must have finished turning before
 * its buttons are looked up. The layer stack, read as text, tells an open popup ("Common Stage")
 * from a bare map ("Common").
 */
#include "../ui/ScreenTest.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ImageView.h"
#include "game/components/SpineNode.h"
#include "game/data/InventoryManager.h"
#include "game/data/SaveManager.h"
#include "game/level/StageProgress.h"
#include "game/menus/map/SelectStageLayer.h"
#include "game/stages/StageManager.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/Navigation.h"

namespace {

class StageMapTest : public ScreenTest {
 protected:
  StageMapTest() { engine::SpriteFrameCache::get().addSheet("stage_map.plist"); }

  static StageManager& stages() { return *StageManager::_singleton; }
  // Indices count from 0 but are printed from 1: zone 1, stage 2 reads "2-3".
  static std::string current() { return format("%d-%d", stages().currentZone + 1, stages().currentStage + 1); }

  static void unlockUpTo(StageId last) {
    // Each step unlocks the successor of `id`, so `last` itself is opened by the step before it
    // and nothing beyond it is. For {0, 3} the steps run from stages 0, 1 and 2. `last` must be a
    // stage that the chain really reaches, because the end of the chain is dereferenced unchecked.
    for (StageId id; id.zone < last.zone || id.stage < last.stage; id = *getStageAfter(id)) unlockStageAfter(id);
  }

  static void openFromHome() {
    navigation::openStageMap();
    CommonLayer::_instance->goScene(create<SelectStageLayer>(true));
    runSeconds(1);
  }

  /// Every page has nodes of the same names: this is the one in view.
  template <typename T = Node>
  static T* shown(std::string_view name) {
    // A later match overwrites an earlier one, so the topmost node wins. If that node is not a T
    // the result is null, even when a lower one was.
    T* found = nullptr;
    scene()->forEachInDrawOrder([&](Node& node) {
      if (node.getName() == name && node.isShown()) found = dynamic_cast<T*>(&node);
    });
    return found;
  }

  static std::string text(std::string_view name) { return shown<engine::TextNode>(name)->getText(); }
  static void tapShown(std::string_view name) { tap(shown(name)->getWorldPosition()); }
  static bool heroIsOn(std::string_view button) { return shown("hero")->getPosition() == shown(button)->getPosition(); }
  static bool runUntilPopup() {
    return runUntil([] { return stack() == "Common Stage"; });
  }

  static void turnPage(std::string_view arrow) {
    tapShown(arrow);
    runSeconds(1);
  }
};

TEST_F(StageMapTest, ArrowsPageThroughEveryZoneAndLockedOnesChangeNothing) {
  unlockUpTo({1, 2});
  openFromHome();
  EXPECT_EQ(current(), "2-3");
  EXPECT_TRUE(heroIsOn("stage3"));
  turnPage("btnLeft");
  EXPECT_EQ(current(), "1-5");
  EXPECT_EQ(text("textName"), "Clover Meadow");
  EXPECT_FALSE(shown("btnLeft"));

  turnPage("btnRight");
  // One press per remaining zone. The current stage has to stay at 2-3 throughout, since a locked
  // page is only looked at, and the last press must land on the page without a right arrow.
  for (int zone = 2; zone < StageManager::kZoneCount; ++zone) {
    turnPage("btnRight");
    tapShown("stage1");
    EXPECT_FALSE(shown("hero"));
    EXPECT_EQ(text("textStar"), "0/15");
    EXPECT_EQ(current() + " " + stack(), "2-3 Common");
  }
  EXPECT_FALSE(shown("btnRight"));
}

TEST_F(StageMapTest, TheHeroWalksTheRoadBothWaysAndTakesNoOrdersMeanwhile) {
  unlockUpTo({0, 3});
  openFromHome();
  // He starts on the fourth stage, the last unlocked, so the first walk goes left and the second
  // goes right from where the first ended.
  for (const auto& [target, facing] : {std::pair{"stage1", -1.0f}, {"stage4", 1.0f}}) {
    tapShown(target);
    run(5);
    EXPECT_GT(shown("hero")->getScale().x * facing, 0);
    // An order given in mid-walk; he must still end on `target`.
    tapShown("stage2");
    const auto passesThirdStage = [] {
      return shown("hero")->getPosition().distance(shown("stage3")->getPosition()) < 6;
    };
    // Passing close to the third stage shows that he follows the road and does not jump to the
    // target.
    EXPECT_TRUE(runUntil(passesThirdStage));
    ASSERT_TRUE(runUntilPopup());
    EXPECT_LT(shown("hero")->getPosition().distance(shown(target)->getPosition()), 0.01f);
    // Even after the walk to the left he faces right again once he has arrived.
    EXPECT_GT(shown("hero")->getScale().x, 0);
    pressBack();
  }

  tapShown("stage1");
  turnPage("btnRight");
  runSeconds(4);
  EXPECT_EQ(stack(), "Common") << "turning the page ends the walk";
  turnPage("btnLeft");
  tapShown("stage4");
  // There is no wait for a walk between the tap and this check.
  EXPECT_EQ(current() + " " + stack(), "1-4 Common Stage");
}

TEST_F(StageMapTest, BeingSentToAStageOpensItOnlyIfItIsUnlocked) {
  unlockUpTo({1, 1});
  const struct {
    // Zero-based. {0, 5} lies past the zone's fifth stage: were it a real stage, unlocking up to
    // {1, 1} would have opened it too.
    StageId from, to;
    const char* title;  // null when no popup may open
  } cases[] = {
      {{0, 0}, {0, 2}, "STAGE 1-3"}, {{0, 4}, {1, 1}, "STAGE 2-2"}, {{1, 1}, {0, 1}, "STAGE 1-2"},
      {{0, 3}, {1, 3}, nullptr},     {{0, 0}, {5, 0}, nullptr},     {{0, 2}, {5, 0}, nullptr},
      {{0, 0}, {10, 0}, nullptr},    {{0, 0}, {0, 5}, nullptr},
  };
  for (const auto& [from, to, title] : cases) {
    SCOPED_TRACE(format("to %d-%d", to.zone + 1, to.stage + 1));
    stages().currentZone = from.zone;
    stages().currentStage = from.stage;
    navigation::openStageMapAt(to.zone, to.stage);
    ASSERT_EQ(runUntilPopup(), title != nullptr);
    // The title is looked up only when a popup is expected, as there is no such node otherwise.
    EXPECT_TRUE(!title || text("textTitle") == title);
    EXPECT_TRUE(stages().getStageData(stages().currentZone, stages().currentStage).isUnlocked);
  }
}

TEST_F(StageMapTest, AWinsStarsFlyInOnceAndThePopupShowsItsRecord) {
  // This record earns the first and third stars but not the second, which the animations and
  // pictures below repeat.
  stages().setStageData(0, 0,
                        improveRecord(stages().getStageData(0, 0), {.score = 1200, .seconds = 75, .inTime = true}));
  unlockStageAfter({0, 0});
  InventoryManager::_singleton->addItem(GameItemType::CheckPoint, 2);
  const auto starAnimations = [] {
    std::string names;
    for (Node* child : shown("stage1")->getChildren()) {
      if (auto* star = dynamic_cast<SpineNode*>(child)) names += star->getCurrent(0)->getAnimation().name + " ";
    }
    return names;
  };

  navigation::openStageMapAt(0, 1);
  // Read before any frame is run here, so the new stars have not flown in yet; on the second visit
  // they are idle from the start.
  EXPECT_EQ(starAnimations(), "empty_idle empty_idle empty_idle ");
  ASSERT_TRUE(runUntilPopup());
  EXPECT_EQ(starAnimations(), "active_appear empty_idle active_appear ");
  EXPECT_EQ(text("textStar"), "2/15");

  navigation::openStageMapAt(0, 0);
  ASSERT_TRUE(runUntilPopup());
  EXPECT_EQ(starAnimations(), "active_idle empty_idle active_idle ");
  EXPECT_EQ(text("textScore") + " " + text("textTime"), "1200 01:15");
  std::string pictures;
  for (const char* name : {"iconStar1", "iconStar2", "iconStar3", "item1Button", "item2Button"}) {
    pictures += shown<engine::ImageView>(name)->getPicture() + " ";
  }
  // The two checkpoints added above make the second item show its own picture, while the first, of
  // which none was added, offers a purchase.
  EXPECT_EQ(pictures, "stage_ic_star icon_star_empty stage_ic_star stage_btn_buy_item item_checkpoint ");
}

TEST_F(StageMapTest, ASavedSkinThatDoesNotExistStillGivesAHero) {
  SaveManager::_singleton->setInt(SaveKey::SelectedSkin, 77);
  openFromHome();
  EXPECT_TRUE(heroIsOn("stage1"));
}

}  // namespace
