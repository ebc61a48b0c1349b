/*
 * Draws one physics shape through the debug layer and measures the ink on a screenshot, so an
 * error in the scale from metres to pixels shows as a moved or resized box.
 */
#include "game/components/PhysicsComponent.h"
#include "game/physics/PhysicsDebugLayer.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace {
class PhysicsDebugLayerTest : public GameTest {
 protected:
  ~PhysicsDebugLayerTest() override { _world->destroyWorld(); }

  GamePhysicsWorld* _world = new GamePhysicsWorld();
};

// A ball of half a metre at (2, 3) m.
TEST_F(PhysicsDebugLayerTest, DrawsTheShapesInPixels) {
  auto* ball = scene()->createChild<Node>()->addComponent<PhysicsComponent>();
  ball->initComponent();
  ball->addCircleShape(16);
  ball->setBodyTransform({64, 96}, 0);
  auto* layer = create<PhysicsDebugLayer>(_world->getBox2DWorld());
  scene()->addChild(layer);
  // At (600, 400), text that left ink would stretch the box measured below.
  layer->DrawString(600, 400, "%d body", 1);
  run();
  const Rect ink = Screenshot().getInkBox();
  // 64 - 16 = 48 and 96 - 16 = 80, and both sides are 2 * 16 = 32.
  EXPECT_NEAR(ink.origin().x, 48, 1);
  EXPECT_NEAR(ink.origin().y, 80, 1);
  EXPECT_NEAR(ink.size().width, 32, 1);
  EXPECT_NEAR(ink.size().height, 32, 1);
}
}  // namespace
