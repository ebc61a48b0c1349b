/*
 * Builds small screens from JSON layouts and checks where their elements land, how colours are
 * read and which layouts are refused. Each case writes its own layout file and reloads the
 * manager, so nothing carries over between cases but the window size, which a test sets before
 * building.
 */
#include "engine/text/Label.h"
#include "game/ui/UIManager.h"
#include "support/GameTest.h"

namespace {

class UIManagerTest : public GameTest {
 protected:
  Node* build(const std::string& elements) {
    writeAsset("configs/scenes.json", R"([{"name": "S", "elements": [)" + elements + "]}]");
    // The manager must drop the layouts it holds before it reads the file just written.
    UIManager::_singleton->unload();
    UIManager::_singleton->load();
    Node* screen = create<Node>();
    UIManager::_singleton->loadScene("S", screen);
    return screen;
  }

  static void setWindow(Size size) {
    using engine::ResolutionPolicy;
    director().getView().setFrameSize(size);
    // The design grows along the window's longer side: 1460x720 keeps the height and gains 180
    // units of width, while 1280x960 keeps the width and gains 240 of height.
    director().getView().setDesignResolution(
        UIElement::kCanvas, size.width > 1280 ? ResolutionPolicy::FixedHeight : ResolutionPolicy::FixedWidth);
  }
};

TEST_F(UIManagerTest, PlacesElementsInAnyWindow) {
  const struct {
    Size window;
    const char* elements;
    Vec2 position;
  } cases[] = {
      {{1280, 960}, R"({"name": "e"})", {640, 480}},
      {{1460, 720}, R"({"name": "e", "pos": [100, 50], "layoutGravity": "right|top|bogus"})", {280, 670}},
      {{1280, 960}, R"({"name": "e", "pos": [100, 50], "layoutGravity": "center|left"})", {100, 790}},
      {{1520, 720}, R"({"name": "e", "pos": [128, 50], "layoutGravity": "auto"})", {192, 670}},
      {{1280, 960}, R"({"name": "e", "pos": [128, 360], "layoutGravity": "auto"})", {128, 480}},
      {{1280, 720}, R"({"name": "e", "pos": [100, 50], "parentName": "unlisted"})", {100, 670}},
      {{1460, 720},
       R"({"name": "p", "pos": [0, 0], "gravity": "right"},
          {"name": "e", "parentName": "p", "pos": [100, 50], "layoutGravity": "left"})",
       {280, 670}},
      {{1460, 720},
       R"({"name": "e", "pos": [100, 50], "followNode": "f"}, {"name": "f", "pos": [0, 0], "layoutGravity": "right"})",
       {280, 670}},
      {{1460, 720},
       R"({"name": "e", "pos": [100, 50], "followNode": "f"},
          {"name": "f", "parentName": "p", "pos": [0, 0], "layoutGravity": "right"})",
       {100, 670}},
  };
  for (const auto& c : cases) {
    setWindow(c.window);
    // World coordinates are compared because the element may sit under a parent that was itself
    // shifted.
    const Vec2 position = build(c.elements)->findDescendant("e")->getWorldPosition();
    EXPECT_LT(position.distance(c.position), 0.01f) << c.elements << " is at " << position.x << ", " << position.y;
  }
}

TEST_F(UIManagerTest, ReadsColoursAndRefusesMalformedElements) {
  // Six digits give an opaque colour, and a further two set the alpha: 80 in hexadecimal is 128.
  // Three digits are not expanded as in CSS but give a transparent colour.
  const std::pair<std::string, Color> colours[] = {{"", engine::kWhite},
                                                   {"FF0000", {255, 0, 0, 255}},
                                                   {"FF000080", {255, 0, 0, 128}},
                                                   {"F00", engine::kTransparent}};
  for (const auto& [digits, colour] : colours) {
    const Node* screen = build(R"({"name": "e", "type": 2, "textColor": ")" + digits + "\"}");
    EXPECT_EQ(screen->getChild<engine::Label>("e")->getTextColor(), colour) << digits;
  }
  // An element that cannot be built is left out without an error, whereas broken JSON or a
  // position with one number throws.
  EXPECT_TRUE(build(R"({"name": "e", "type": 3})")->getChildren().empty());
  EXPECT_THROW(build("not JSON"), std::runtime_error);
  EXPECT_THROW(build(R"({"name": "e", "pos": [1]})"), std::runtime_error);
}

}  // namespace
