#include "game/components/ConfigComponent.h"
#include "game/objects/ObjectType.h"
#include "game/objects/items/ItemBox.h"
#include "game/tutorial/HintSteps.h"
#include "game/tutorial/TutorialPoint.h"
#include "support/StageTest.h"

namespace {

class TutorialPointTest : public StageTest {
 protected:
  TutorialPoint* addPoint(const Rect& rect) {
    auto* node = map()->createChild<Node>();
    node->addComponent<ConfigComponent>()->initWithTileMapData(
        ValueMap{{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}, {"tutorial", 7}});
    return node->addComponent<TutorialPoint>();
  }
};

// The lesson on boxes shows a copy of the one nearest the point, and a secret box is none until it is found.
TEST_F(TutorialPointTest, PointsAtTheNearestBoxInSight) {
  draw({"...........", "@..........", "###########"});
  const TutorialPoint* point = addPoint(cell(5, 1));
  Node* far = place(ObjectType::ItemBox, cell(10, 4));
  Node* near = place(ObjectType::ItemBox, cell(1, 4));
  Node* hidden = place(ObjectType::ItemBoxInvisible, cell(5, 4));
  start();
  EXPECT_EQ(point->getClosestItemBox(), near->getComponent<ItemBox>());

  near->removeFromParent();
  run(1);
  EXPECT_EQ(point->getClosestItemBox(), far->getComponent<ItemBox>()) << "not the hidden one";

  far->removeFromParent();
  run(1);
  EXPECT_EQ(point->getClosestItemBox(), nullptr);
  EXPECT_NE(hidden->getComponent<ItemBox>(), nullptr);
}

/// A step whose build fails, as one that lacked what it needs would.
class UnbuildableStep : public GameTutorialStep7 {
 public:
  bool init() { return false; }
};

TEST_F(TutorialPointTest, ABoxLessonThatCannotBeBuiltIsNone) {
  draw({"@..", "###"});
  const Node* box = place(ObjectType::ItemBox, cell(1, 4));
  start();
  const ItemBox& itemBox = *box->getComponent<ItemBox>();
  EXPECT_EQ(GameTutorialItemBox::createFor<UnbuildableStep>(itemBox), nullptr);
  EXPECT_NE(GameTutorialItemBox::createFor<GameTutorialStep7>(itemBox), nullptr);
}

}  // namespace
