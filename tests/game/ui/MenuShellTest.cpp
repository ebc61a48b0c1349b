/*
 * Exercises the menu shell and what appears in it: dialogs and their answers, popup animations,
 * screen changes, the drifting background and the notice of a refused save. Most tests put a layer
 * on the shared stack, let game time pass, then tap a widget or press Back. The shell and its
 * currency counters are reached through static pointers, so the order in which an old shell goes
 * and a new one comes is itself under test.
 */
#include <algorithm>
#include <regex>

#include "ScreenTest.h"
#include "engine/base/Calendar.h"
#include "engine/files/Files.h"
#include "engine/text/Label.h"
#include "game/data/SaveManager.h"
#include "game/data/ShopManager.h"
#include "game/data/Texts.h"
#include "game/ui/CommonLayer.h"
#include "game/ui/DialogLayer2.h"
#include "game/ui/UIHomeBackground.h"
#include "game/ui/UIManager.h"

namespace {

using MenuShellTest = ScreenTest;

TEST_F(MenuShellTest, ADialogAnswersOnceItHasClosed) {
  std::string answers;
  // Each answer is noted with the stack as it is at the moment of the call, which shows whether
  // the dialog had already gone. A question answers "yes on Root", after closing; a DialogLayer2
  // answers "ok on Root* Dialog", while it is still up.
  const auto note = [&](const char* answer) { return [&answers, answer] { answers += answer + (" on " + stack()); }; };
  const auto question = [&] { return create<DialogLayer>("?", note("yes"), note("no")); };
  const auto notice = [&] { return create<DialogLayer>("<font>!</font>", nullptr, note("no"), true); };
  const auto stubborn = [&] { return create<DialogLayer2>("!", note("ok")); };
  const struct {
    std::function<BaseLayer*()> dialog;
    const char* button;  // null for the Back key
    const char* answers;
    const char* stack;
  } cases[] = {
      {question, "yesButton", "yes on Root", "Root"},
      {question, "noButton", "no on Root", "Root"},
      {question, nullptr, "no on Root", "Root"},
      {notice, "okButton", "", "Root"},
      {notice, nullptr, "", "Root"},
      {stubborn, "okButton", "ok on Root* Dialog", "Root"},
      {stubborn, nullptr, "", "Root* Dialog"},
  };
  for (const auto& c : cases) {
    answers.clear();
    layers().setLayer(create<PlainLayer>("Root"));
    layers().pushLayer(c.dialog(), true);
    runSeconds(0.3f);
    // Back counts as "no" to a question, closes a notice without calling its callback, and leaves
    // a DialogLayer2 standing.
    c.button ? tapWidget(c.button) : pressBack();
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(stack(), c.stack);
  }
}

TEST_F(MenuShellTest, APopupsContentGrowsIntoView) {
  const struct {
    const char* scene;
    bool popup;
    const char* content;
    float openingScale;
  } cases[] = {{"Pause", true, "popupNode", 0}, {"Dialog", true, "parentNode", 0}, {"Shop", false, "parentNode", 1}};
  for (const auto& c : cases) {
    auto* layer = create<PlainLayer>(c.scene, c.popup);
    layers().setLayer(layer);
    const Node* content = layer->require(c.content);
    // Read before any time passes: popups start at scale 0, while the plain Shop screen is at full
    // size from the start.
    EXPECT_EQ(content->getScale().x, c.openingScale) << c.scene;
    runSeconds(0.2f);
    EXPECT_EQ(content->getScale().x, 1) << c.scene;
  }
}

TEST_F(MenuShellTest, SwapsScreensAndOutlivesTheShellBeforeIt) {
  layers().setLayer(create<CommonLayer>());
  // Created while the first shell is still on the stack. The first is destroyed later, and its end
  // must not clear the instance pointer or the counters that now belong to this one.
  auto* shell = create<CommonLayer>();
  auto* screen = create<PlainLayer>("Inner");
  screen->backName = "Main";
  screen->mayGoBack = false;
  shell->goScene(screen);
  layers().setLayer(shell);
  run();
  ASSERT_EQ(CommonLayer::_instance, shell);
  ShopManager::getInstance()->addGold(7345);
  // A new player holds 5000, and 5000 + 7345 = 12345. The text also shows that the counter of the
  // new shell is the one kept up to date.
  EXPECT_EQ(shell->require<engine::Label>("txtGold")->getText(), "12345");

  tapWidget("backButton");
  // The screen refuses to go back, so the tap changes nothing until mayGoBack is set.
  EXPECT_EQ(shell->getScreen(), screen);
  screen->mayGoBack = true;
  pressBack();
  EXPECT_EQ(shell->getScreen()->getName(), "Main");
  EXPECT_FALSE(shell->require("backButton")->isVisible());

  // Pushed without freezing the shell, yet a popup on top must keep every widget below out of
  // reach.
  layers().pushLayer(create<PlainLayer>("Veil", true), false);
  EXPECT_TRUE(engine::getReachableWidgets().empty());
  layers().setLayer(create<PlainLayer>("Other"));
  EXPECT_EQ(CommonLayer::_instance, nullptr);
  EXPECT_EQ(CurrencyCounters::_shown, nullptr);
}

TEST_F(MenuShellTest, GoesOnWithoutABackButton) {
  const std::string layouts = engine::files::read("configs/scenes.json").value();
  // The first is the shell's.
  const std::regex button(R"(,\s*\{"name": "backButton"[^}]*\})");
  writeAsset("configs/scenes.json", std::regex_replace(layouts, button, "", std::regex_constants::format_first_only));
  UIManager::_singleton->unload();
  UIManager::_singleton->load();
  SaveManager::_singleton->setString(SaveKey::DailyRewardTime, std::to_string(engine::calendar::now()));

  auto* shell = create<CommonLayer>();
  layers().setLayer(shell);
  run();
  // Proves that the pattern found its entry; without this, a changed layout file would let the
  // test pass while the button was still there.
  ASSERT_FALSE(shell->findDescendant("backButton"));
  tapWidget("btnAddGold");
  EXPECT_EQ(shell->getScreen()->getName(), "Shop");
  pressBack();
  EXPECT_EQ(stack(), "Common");
  // Main is the screen on which the shell hides its back button, so going there must work with
  // none to hide.
  shell->goScene(create<PlainLayer>("Main"));
  EXPECT_EQ(shell->getScreen()->getName(), "Main");
}

TEST_F(MenuShellTest, TheDriftingBackgroundAlwaysCoversTheWindow) {
  auto* background = create<UIHomeBackground>();
  // The steps add up on one background: after the third it has drifted for 25.416 seconds, and
  // after the last for 265.416.
  for (const float dt : {0.016f, 7.0f, 18.4f, 40.0f, 200.0f}) {
    background->update(dt);
    // Probes every 8 units from edge to edge, 161 places in all, each of which must lie on at
    // least one tile.
    for (float x = 0; x <= 1280; x += 8) {
      EXPECT_TRUE(std::ranges::any_of(background->getChildren(),
                                      [x](const Node* tile) {
                                        return x >= tile->getPosition().x &&
                                               x <= tile->getPosition().x + UIHomeBackground::kTileWidth;
                                      }))
          << x << " after " << dt;
    }
  }
}

// A phone shows its toasts outside the scene: the game itself knows how long its notice stays.
TEST_F(MenuShellTest, ARefusedSaveIsToldOnceWhileItsNoticeIsShown) {
  SaveManager& save = *SaveManager::_singleton;
  // Makes SQLite abort each insert into the table, so every save from here on is refused.
  save.execSql("CREATE TRIGGER refuse BEFORE INSERT ON DATA BEGIN SELECT RAISE(ABORT, 'full'); END;");
  // Counted, and taken out of the scene at once.
  const auto newNotices = [] {
    int count = 0;
    // Goes through a copy of the list, because removing a child changes the original. The
    // references in the copy keep the nodes alive meanwhile.
    for (const RefPtr<Node>& child : std::vector(scene()->getChildren())) {
      const auto* label = dynamic_cast<const engine::Label*>(child.get());
      if (!label || label->getText() != localized("save_refused")) continue;
      ++count;
      child->removeFromParent();
    }
    return count;
  };
  // Keeps what the refused saves print out of the test's own output.
  testing::internal::CaptureStderr();
  save.setInt(SaveKey::Gold, 1);
  run();
  EXPECT_EQ(newNotices(), 1);
  // Refused straight after the first, while that notice still counts as shown. Two seconds bring
  // no second one, and a refusal about 2.5 seconds after the first is told again.
  save.setInt(SaveKey::Gold, 2);
  runSeconds(2);
  EXPECT_EQ(newNotices(), 0) << "told already, a moment before";
  runSeconds(0.5f);
  save.setInt(SaveKey::Gold, 3);
  run();
  EXPECT_EQ(newNotices(), 1);
  testing::internal::GetCapturedStderr();
}

}  // namespace
