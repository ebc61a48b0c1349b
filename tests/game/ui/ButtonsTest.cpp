/*
 * Checks which touches become clicks on a button, and which of those clicks are heard. Each button
 * adds its own letter to a shared string when clicked, so one comparison shows both who was
 * clicked and in which order.
 */
#include "ScreenTest.h"
#include "engine/audio/Audio.h"
#include "game/ui/BaseButton.h"

namespace {

using engine::TouchPhase;

class ButtonsTest : public ScreenTest {
 protected:
  BaseButton* addButton(char name, Vec2 position) {
    auto* button = scene()->createChild<BaseButton>("button_close");
    button->setPosition(position);
    button->setOnClick([this, name] { _clicks += name; });
    return button;
  }

  std::string _clicks;
};

TEST_F(ButtonsTest, OnlyOneExclusiveButtonIsHeldAtATime) {
  constexpr Vec2 kFirst{100, 100}, kSecond{400, 100};
  const struct {
    const char* what;
    bool firstIsExclusive;
    std::function<void(BaseButton&, BaseButton&)> whileHeld;
    const char* clicks;
  } cases[] = {
      {"both exclusive", true, [](BaseButton&, BaseButton&) {}, "a"},
      {"the held one is not", false, [](BaseButton&, BaseButton&) {}, "ba"},
      {"the other is not", true, [](BaseButton&, BaseButton& b) { b.setExclusiveTouch(false); }, "ba"},
      {"the held one is frozen", true, [](BaseButton& a, BaseButton&) { a.setSuspended(true); }, "b"},
      {"the held one is removed", true, [](BaseButton& a, BaseButton&) { a.removeFromParent(); }, "b"},
  };
  // Finger 1 stays on the first button while the second is tapped. If both are exclusive, the tap
  // is refused and only the later lift counts, giving "a". If either is not, the second clicks
  // first, giving "ba". Freezing or removing the held button frees the second and loses the first
  // one's click, giving "b".
  for (const auto& c : cases) {
    _clicks.clear();
    BaseButton* first = addButton('a', kFirst);
    BaseButton* second = addButton('b', kSecond);
    first->setExclusiveTouch(c.firstIsExclusive);
    touch(TouchPhase::Began, kFirst, 1);
    // This may take the first button out of the scene, so `first` must not be used after it.
    c.whileHeld(*first, *second);
    tap(kSecond);
    touch(TouchPhase::Ended, kFirst, 1);
    EXPECT_EQ(_clicks, c.clicks) << c.what;
    scene()->removeAllChildren();
  }
}

TEST_F(ButtonsTest, AClickSoundsUnlessItIsMutedOrRefused) {
  BaseButton* button = addButton('a', {});
  button->setClickSound("sfx/sfx_click button.mp3");
  button->muteNextClick();
  button->releaseUpEvent();
  button->click();
  button->setEnabled(false);
  button->releaseUpEvent();
  EXPECT_TRUE(button->isGreyscale());
  // The muted release and the direct click() each add a letter without a sound; the release while
  // disabled adds nothing.
  EXPECT_EQ(_clicks, "aa");
  EXPECT_TRUE(engine::audio::getPlaybacks().empty());

  button->setEnabled(true);
  // The clone carries the callback and the sound with it, so its release adds a third letter and
  // the only playback.
  button->clone()->releaseUpEvent();
  EXPECT_EQ(_clicks, "aaa");
  EXPECT_EQ(engine::audio::getPlaybacks().size(), 1);
}

}  // namespace
