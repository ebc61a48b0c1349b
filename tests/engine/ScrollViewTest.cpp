/*
 * Sends finger drags to a list and a page view, then checks where their offsets settle and which
 * rows were clicked. The last argument of drag() decides the ending: with no rest the view coasts
 * on after the finger lifts, while 30 resting ticks use up the speed, so a list stays where it was
 * left.
 */
#include "engine/widgets/PageView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ScrollViewTest : public EngineTest {
 protected:
  /// A list 300 high with ten rows of 100, 10 apart, that counts their clicks.
  ListView* addList() {
    // The content is 10 * 100 + 9 * 10 + 2 * 5 = 1100 high, so in a window of 300 the offset can
    // reach 800.
    auto* list = scene()->createChild<ListView>(Axis::Vertical, Size{200, 300});
    list->setItemMargin(10);
    list->setPadding(5);
    fill(*list);
    return list;
  }

  void fill(ListView& list) {
    for (int i = 0; i < 10; ++i) {
      auto* row = create<Widget>(Size{200, 100});
      row->setOnClick([this, i] { _clicked.push_back(i); });
      list.addItem(row);
    }
  }

  /// Drags in ten steps, rests for some ticks, and lets go.
  static void drag(Vec2 from, Vec2 way, int restingTicks) {
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= 10; ++step) touch(TouchPhase::Moved, from + way * (static_cast<float>(step) / 10));
    run(restingTicks);
    touch(TouchPhase::Ended, from + way);
  }

  std::vector<int> _clicked;
};

TEST_F(ScrollViewTest, ADragTakesThePressFromARowButAWobbleDoesNot) {
  ListView* list = addList();
  drag({100, 250}, {0, 6}, 0);
  EXPECT_EQ(_clicked, std::vector{0});

  // The finger goes down on row 2 and the row travels with it, so a click here would mean that the
  // list had not taken the press over. An offset of 220 is two rows of 110, which puts row 2 where
  // row 0 was.
  drag({100, 30}, {0, 220}, 30);
  runSeconds(1);
  EXPECT_NEAR(list->getOffset(), 220, 1);
  tap({100, 250});
  tap({100, 350});  // a row is there, but clipped away
  EXPECT_EQ(_clicked, (std::vector{0, 2}));

  list->removeAllItems();
  fill(*list);
  run();
  EXPECT_NEAR(list->getOffset(), 220, 1);
}

TEST_F(ScrollViewTest, ARowThatGoesWhileItIsDraggedLetsGoOfTheList) {
  ListView* list = addList();
  touch(TouchPhase::Began, {100, 250});
  touch(TouchPhase::Moved, {100, 50});
  ASSERT_LT(list->getOffset(), 0);
  list->removeAllItems();  // as a list does that is filled again while a finger is on it
  fill(*list);
  touch(TouchPhase::Ended, {100, 50});
  runSeconds(1);
  EXPECT_EQ(list->getOffset(), 0);

  drag({100, 30}, {0, 220}, 30);
  EXPECT_NEAR(list->getOffset(), 220, 1);
  EXPECT_EQ(_clicked, std::vector<int>{});
}

TEST_F(ScrollViewTest, CoastsAndComesToRestWithinItsEnds) {
  ListView* list = addList();
  EXPECT_EQ(list->getMaxOffset(), 800);
  drag({100, 30}, {0, 100}, 0);
  runSeconds(3);
  EXPECT_GT(list->getOffset(), 200);

  drag({100, 30}, {0, 650}, 0);
  runSeconds(3);
  EXPECT_EQ(list->getOffset(), 800);

  for (const bool bounce : {true, false}) {
    list->setBounce(bounce);
    list->jumpTo(0);
    drag({100, 250}, {0, -200}, 0);
    EXPECT_EQ(list->getOffset() < 0, bounce);
    runSeconds(1);
    EXPECT_EQ(list->getOffset(), 0);
  }
}

TEST_F(ScrollViewTest, APageViewSettlesOnAPage) {
  auto* pages = scene()->createChild<PageView>(Size{600, 300});
  for (int i = 0; i < 3; ++i) pages->addPage(create<Node>());
  const struct {
    float way;
    int restingTicks;
    int page;
  } cases[] = {{-150, 30, 0}, {-150, 0, 1}, {-400, 30, 2}, {-400, 0, 2}, {150, 0, 1}};
  // The cases share one view, so each starts on the page where the last one ended. After a rest
  // the distance decides: 150 of 600 falls back, 400 goes on. A flick of 150 is enough to turn a
  // page.
  for (const auto& c : cases) {
    drag({430, 100}, {c.way, 0}, c.restingTicks);
    runSeconds(1);
    EXPECT_EQ(pages->getOffset(), 600 * c.page);
    for (int page = 0; page < 3; ++page) EXPECT_EQ(pages->isPageInView(page), page == c.page);
  }
}

}  // namespace
}  // namespace engine
