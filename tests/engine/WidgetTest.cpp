/*
 * Presses, taps and types at widgets and compares what they report and draw. Buttons from
 * addButton() write a letter per touch phase and a "!" per click into _heard, so a whole gesture
 * is checked as one string. The button tables build a fresh button for each case and empty the
 * scene and _heard, which keeps the cases apart.
 */
#include <algorithm>

#include "engine/app/Platform.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Reach.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TouchBlocker.h"
#include "engine/widgets/Widget.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

namespace engine {
namespace {

constexpr Vec2 kOn{200, 200};
constexpr Vec2 kOff{600, 600};
constexpr const char* kFont = "fonts/font.ttf";

class WidgetTest : public EngineTest {
 protected:
  /// A button round kOn that writes "bmec" for the phases it hears, and "!" for a click.
  Button* addButton(Node* parent) {
    auto* button = parent->createChild<Button>();
    button->stretchTo({200, 100}, false);
    button->setPosition(kOn);
    // The phase is an index into the string, so the letters must stay in the order of the
    // TouchPhase values: began, moved, ended, cancelled.
    button->setOnTouch([this](TouchPhase phase) { _heard += "bmec"[static_cast<int>(phase)]; });
    button->setOnClick([this] { _heard += '!'; });
    return button;
  }

  std::string _heard;
};

TEST_F(WidgetTest, ClicksOnlyWhenAnUndisturbedPressEndsOnIt) {
  const struct {
    const char* what;
    std::function<void(Widget&)> meanwhile;
    Vec2 liftAt;
    const char* heard;
  } cases[] = {
      {"plain tap", [](Widget&) {}, kOn, "be!"},
      {"slides off", [](Widget&) { touch(TouchPhase::Moved, kOff); }, kOff, "bmc"},
      {"slides off and back", [](Widget&) { touch(TouchPhase::Moved, kOff); }, kOn, "bme!"},
      {"second finger", [](Widget&) { touch(TouchPhase::Began, kOn, 1), touch(TouchPhase::Ended, kOn, 1); }, kOn,
       "be!"},
      {"suspended", [](Widget& w) { w.getParent()->setSuspended(true); }, kOn, "bc"},
      {"paused", [](Widget& w) { w.setPaused(true); }, kOn, "bc"},
      {"disabled", [](Widget& w) { w.setEnabled(false); }, kOn, "bc"},
      {"panel disabled", [](Widget& w) { static_cast<Widget*>(w.getParent())->setEnabled(false); }, kOn, "bc"},
      {"hidden", [](Widget& w) { w.getParent()->setVisible(false); }, kOn, "bc"},
      {"removed", [](Widget& w) { w.removeFromParent(); }, kOn, "bc"},
  };
  // A lift on the button gives "be!", one away from it "bmc", a cancel without a click. Sliding
  // off is forgiven if the finger is back when it lifts. Where the button is stopped, disabled,
  // hidden or removed during the press, the cancel comes at that point and the later lift goes
  // unheard.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _heard.clear();
    // The panel has to be a widget since one case casts the parent to Widget, and the RefPtr keeps
    // the button readable after the case that removes it.
    const RefPtr button = addButton(scene()->createChild<Layout>());
    touch(TouchPhase::Began, kOn);
    EXPECT_TRUE(button->isPressed());
    c.meanwhile(*button);
    touch(TouchPhase::Ended, c.liftAt);
    EXPECT_EQ(_heard, c.heard);
    EXPECT_FALSE(button->isPressed());
    scene()->removeAllChildren();
  }
}

TEST_F(WidgetTest, ReachAgreesWithARealTap) {
  const auto cover = [](bool swallows) {
    auto* sheet = scene()->createChild<Layout>(winSize());
    sheet->setTouchEnabled(true);
    sheet->setSwallowsTouches(swallows);
  };
  const struct {
    const char* what;
    std::function<void(Layout&)> arrange;
    bool reached;
  } cases[] = {
      {"in the open", [](Layout&) {}, true},
      {"hidden ancestor", [](Layout& parent) { parent.setVisible(false); }, false},
      {"disabled ancestor", [](Layout& parent) { parent.setEnabled(false); }, false},
      {"suspended ancestor", [](Layout& parent) { parent.setSuspended(true); }, false},
      {"scaled to nothing", [](Layout& parent) { parent.setScale(0); }, false},
      {"clipped away", [](Layout& parent) { parent.setClipping(true); }, false},
      {"under a widget that swallows", [&](Layout&) { cover(true); }, false},
      {"under one that does not", [&](Layout&) { cover(false); }, true},
      {"under a blocker", [](Layout&) { scene()->createChild<TouchBlocker>(); }, false},
      {"under a blocker's hole", [](Layout&) { scene()->createChild<TouchBlocker>([](Vec2 p) { return p.x > 400; }); },
       true},
  };
  // Three answers must agree: findTapPoint(), getReachableWidgets() and a real tap. The button
  // stands at 200 in a panel of 50 by 50, outside its parent, which is why clipping puts it out of
  // reach. The blocker's function returns true for the points it blocks, so with p.x > 400 the
  // button, which spans 100 to 300, lies in the hole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _heard.clear();
    auto* parent = scene()->createChild<Layout>(Size{50, 50});
    Button* button = addButton(parent);
    c.arrange(*parent);
    EXPECT_EQ(findTapPoint(*button).has_value(), c.reached);
    EXPECT_EQ(std::ranges::count(getReachableWidgets(), button), c.reached);
    tap(kOn);
    EXPECT_EQ(_heard, c.reached ? "be!" : "");
    scene()->removeAllChildren();
  }
}

TEST_F(WidgetTest, ACloneKeepsItsClickEvenIfItsTouchHandlerRemovesIt) {
  Button* model = addButton(scene());
  model->setTitle("Buy", kFont, 25);
  model->createChild<ImageView>()->setName("icon");
  Button* copy = model->clone();
  model->removeFromParent();
  scene()->addChild(copy);
  EXPECT_EQ(copy->getTitle()->getText(), "Buy");
  EXPECT_EQ(copy->getChildren().size(), model->getChildren().size());

  // This handler writes no letters, so a lone "!" is expected. It removes the button on the ended
  // phase, before the click, which still has to arrive.
  copy->setOnTouch([copy = RefPtr(copy)](TouchPhase phase) {
    if (phase == TouchPhase::Ended) copy->removeFromParent();
  });
  tap(kOn);
  EXPECT_EQ(_heard, "!");
  EXPECT_TRUE(scene()->getChildren().empty());
  run();
}

TEST_F(WidgetTest, ATitleStaysOnItsButtonAndALayoutClips) {
  Button* button = addButton(scene());
  button->setTitle("Donaudampfschifffahrt kaufen", kFont, 40);
  for (const float x : {100.0f, 140.0f}) {
    button->getTitle()->setPositionX(x);
    const Rect ink = Screenshot().getInkBox();
    // Empty ink would lie within the button too, so there has to be some width first.
    EXPECT_GT(ink.width, 80);
    EXPECT_EQ(ink.clipped(button->getBoundingBox()), ink);
  }
  button->removeFromParent();

  auto* layout = scene()->createChild<Layout>(Size{100, 60});
  layout->setPosition(kOn);
  layout->setClipping(true);
  layout->createChild<ColorLayer>(kWhite);
  EXPECT_EQ(Screenshot().getInkBox(), layout->getBoundingBox());
}

TEST_F(WidgetTest, RichTextWrapsWholeWordsAndSurvivesBadMarkup) {
  const TextStyle style{kFont, 30, kWhite};
  const float line = create<Label>("x", kFont, 30)->getContentSize().height;
  const struct {
    const char* markup;
    int lines;
  } cases[] = {
      {"", 0},
      {"a <font color='#ff0000'>b</font> c", 1},
      {"a<br/>b", 2},
      {"wwwww wwwww wwwww", 3},
      {"<font>wwwww</font> <font>wwwww</font>", 2},
      {"wwwww<font>wwwww</font>", 1},
      {"a < b & c", 1},
  };
  // Heights are counted in lines of a plain label. Two words of five w do not fit into 200
  // together and break at the space, even if it stands between two font tags. Without a space the
  // two runs count as one word and stay on one line.
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(create<RichText>(c.markup, style, 200)->getContentSize().height, line * c.lines) << c.markup;
  }

  scene()->createChild<RichText>("<font color='#0080ff' size='200'>I</font>", style, 200)->setPosition(kOn);
  EXPECT_TRUE(Screenshot().shows(kOn, {0, 128, 255}));
}

TEST_F(WidgetTest, AnEditBoxTakesTextOnlyWhileItIsEdited) {
  auto* box = scene()->createChild<EditBox>(Size{300, 80}, kFont, 20);
  box->setPosition(kOn);
  InputDispatcher& input = director().getInput();
  input.postText("early");
  tap(kOn);
  EXPECT_TRUE(platform::isTextInputActive());
  input.postText("olé");
  // Takes away the whole é, which is two bytes in UTF-8, and leaves "ol".
  input.postKey(Key::Backspace, true);
  input.postText("d\n");
  // Enter ends the editing, so "late" is dropped; the line break before it does not get into the
  // text either.
  input.postKey(Key::Enter, false);
  input.postText("late");
  run();
  EXPECT_EQ(box->getText(), "old");

  tap(kOn);
  // No tick runs before the check, so the removal itself has to close the text input.
  box->removeFromParent();
  EXPECT_FALSE(platform::isTextInputActive());
}

}  // namespace
}  // namespace engine
