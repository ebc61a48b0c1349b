/*
 * Checks text from its bytes up to its pixels. The layout tests call layOutText() with made-up
 * metrics, so their results can be worked out by hand. The others put labels into a scene and
 * measure the ink in a Screenshot, often against the ink box of a plain text that was shot first.
 */
#include "engine/base/Diagnostics.h"
#include "engine/files/Files.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"
#include "support/Screenshot.h"

using namespace engine;
using namespace std::string_literals;

namespace {

constexpr const char* kFont = "fonts/font.ttf";

// Makes a letter as wide and as high as the font size, so at size 20 it takes a square of 20 by
// 20.
struct SquareLetters : FontMetrics {
  float getLineHeight() const override { return 1; }
  float getAdvance(char32_t) const override { return 1; }
};

TEST(TextLayout, WrapsAlignsAndShrinks) {
  const struct {
    const char* text;
    TextBox box;
    int lines;
    Size size;
    Vec2 lastLetter;
  } cases[] = {
      {"año\nb", {}, 2, {60, 40}, {0, 20}},
      {"ab cd", {{100, 0}}, 1, {100, 20}, {80, 20}},
      {"ab   cd e", {{90, 0}, TextAlign::Right}, 2, {90, 40}, {70, 20}},
      {"abcde", {{50, 0}}, 3, {50, 60}, {0, 20}},
      {"ab", {{5, 0}}, 2, {5, 40}, {0, 20}},
      {"ab", {{100, 100}, TextAlign::Center, VerticalAlign::Center}, 1, {100, 100}, {50, 60}},
      {"ab", {{100, 100}, TextAlign::Left, VerticalAlign::Bottom, true}, 1, {100, 100}, {20, 20}},
  };
  // Positions are the top left of a letter, counted up from the bottom of the box, and a zero in
  // the area leaves that side open. Right-aligned "cd e" is 80 wide in 90, so it starts at 10 and
  // its e stands at 10 + 60 = 70. Centred "ab" starts at (100 - 40) / 2 = 30, with b at 50 and its
  // top at (100 + 20) / 2 = 60. A width of 5 still takes one letter to a line.
  for (const auto& test : cases) {
    const TextLayout layout = layOutText(test.text, SquareLetters(), 20, test.box);
    EXPECT_EQ(layout.lineCount, test.lines) << test.text;
    EXPECT_EQ(layout.size, test.size) << test.text;
    EXPECT_EQ(layout.letters.back().position, test.lastLetter) << test.text;
  }
  // Five letters fit a width of 50 at size 10 at most, and the tolerance accepts 9.5 to 10.
  const TextLayout shrunk = layOutText("abcde", SquareLetters(), 20, {.area = {50, 0}, .shrinkToFit = true});
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.fontSize, 9.75f, 0.25f);
}

// A stray continuation byte and a sequence cut off by the end give one replacement character each,
// and the z after the bad byte survives.
TEST(TextLayout, ReplacesWhatIsNotUtf8) { EXPECT_EQ(decodeUtf8("é€\x80z\xe2\x82"), U"é€\uFFFDz\uFFFD"); }

using TextTest = EngineTest;

TEST_F(TextTest, OutlineSurroundsTheLettersAtAnyDensity) {
  auto* label = scene()->createChild<Label>("I", kFont, 100);
  label->setPosition({200, 200});
  label->setTextColor({255, 255, 0});
  const Rect bare = Screenshot().getInkBox();
  EXPECT_NEAR(bare.center().x, 200, 2);
  EXPECT_NEAR(bare.center().y, 200, 5);

  label->setOutline({0, 0, 255}, 6);
  for (const float density : {1.0f, 2.0f}) {
    director().getView().setFrameSize(winSize() * density);
    const Screenshot shot;
    EXPECT_NEAR(shot.getInkBox().x, bare.x - 6, 1.5f);
    EXPECT_NEAR(shot.getInkBox().maxY(), bare.maxY() + 6, 1.5f);
    EXPECT_TRUE(shot.shows(bare.center(), {255, 255, 0}));
    EXPECT_TRUE(shot.shows({bare.x - 3, 200}, {0, 0, 255}));
    EXPECT_EQ(shot.getStats().drawCalls, 1);
  }
}

TEST_F(TextTest, OldTextSurvivesTheAtlasFillingUp) {
  scene()->createChild<Label>("I", kFont, 100)->setPosition({200, 200});
  const Rect before = Screenshot().getInkBox();
  // The huge text has no I, so it cannot bring the small label's letter back into the atlas
  // itself.
  auto* huge = scene()->createChild<Label>("ABCDEFGHKMNOPQRSUVWXYZ", kFont, 400);
  EXPECT_GT(Screenshot().getInkBox().width, before.width);
  huge->removeFromParent();
  EXPECT_EQ(Screenshot().getInkBox(), before);
}

// The font draws nothing for a letter it lacks, which left a gap: a player's İ, Japanese or emoji vanished.
TEST_F(TextTest, ALetterThatTheFontLacksShowsAsAnOpenBoxAsTallAsACapital) {
  const auto show = [](const std::string& text, float outline = 0) {
    scene()->removeAllChildren();
    auto* label = scene()->createChild<Label>(text, kFont, 100);
    label->setAnchorPoint(anchor::kLeft);
    label->setPosition({100, 200});
    label->setOutline({0, 0, 255}, outline);
    return Screenshot();
  };
  const Rect capital = show("H").getInkBox();
  const float twoCapitals = show("HH").getInkBox().width;
  // The last one is a byte that is not valid UTF-8; it has to show as a box like the others
  // instead of vanishing.
  for (const char* letter : {"İ", "日", "🦊", "\xc0"}) {
    const Screenshot shot = show(letter);
    const Rect box = shot.getInkBox();
    EXPECT_NEAR(box.height, capital.height, 3) << letter;
    EXPECT_NEAR(box.y, capital.y, 2) << letter;
    EXPECT_GT(box.width, capital.width / 2) << letter;
    EXPECT_TRUE(shot.shows({box.x + 2, box.center().y}, kWhite)) << letter;
    EXPECT_TRUE(shot.shows(box.center(), kBlack)) << letter;
    EXPECT_GT(show("H"s + letter + "H").getInkBox().width, twoCapitals + box.width) << letter;

    const Screenshot outlined = show(letter, 6);
    EXPECT_TRUE(outlined.shows({box.x - 3, box.center().y}, {0, 0, 255})) << letter;
    EXPECT_TRUE(outlined.shows({box.x + 2, box.center().y}, kWhite)) << letter;
  }
  // Joiners and variation selectors, which follow many emoji, have no look of their own, nor has a carriage return.
  EXPECT_EQ(show("H\u200d\ufe0f\rH").getInkBox(), show("HH").getInkBox());
}

TEST_F(TextTest, BitmapTextFillsItsBox) {
  auto* label = scene()->createChild<BitmapLabel>("12?0", "fonts/digit.fnt");
  label->setPosition({200, 200});
  const Rect ink = Screenshot().getInkBox();
  EXPECT_NEAR(label->getContentSize().height, 48, 0.01f);
  EXPECT_NEAR(ink.width, label->getContentSize().width, 8);
  EXPECT_LT(ink.center().distance({200, 200}), 6);
}

TEST_F(TextTest, DamagedFontsAreReportedAndShowNothing) {
  // A file cut after 100 bytes can still be read, so its failure comes from parsing, unlike that
  // of absent.ttf.
  writeAsset("cut.ttf", files::read(kFont)->substr(0, 100));
  writeAsset("noise.fnt", "char id=x\ninfo size=");
  for (const char* font : {"absent.ttf", "cut.ttf"}) scene()->createChild<Label>("Hello", font, 30);
  scene()->createChild<BitmapLabel>("12", "noise.fnt");
  EXPECT_EQ(Screenshot().getStats().drawCalls, 0);
  EXPECT_EQ(diagnostics::getMissing(), (std::vector<std::string>{"absent.ttf", "cut.ttf", "noise.fnt"}));
}

}  // namespace
