/*
 * Tries the physics components in a Box2D world, mostly with boxes of 40 by 40 that fall onto
 * static ones. Probe counts the contacts it hears and runs a callback in them, which lets a test
 * change a body in the middle of a contact. Box2D does not take such changes while it steps, so
 * they have to be put off, and the tests look at the result after a further step().
 */
#include "game/components/PhysicsComponent.h"
#include "support/GameTest.h"

namespace {
/// A body that counts what it hears, and does as it is told on hearing it.
class Probe : public PhysicsComponent {
 public:
  void hearEveryTouch() { _beginContactMask = _endContactMask = PhysicsCategory::Any; }

  std::function<void()> onBegin = [] {};
  std::function<void()> onEnd = [] {};
  int begins = 0;
  int ends = 0;

 private:
  void onBeginContact(b2Fixture*, b2Contact*) override {
    ++begins;
    onBegin();
  }
  void onEndContact(b2Fixture*, b2Contact*) override {
    ++ends;
    onEnd();
  }
};

class PhysicsComponentTest : public GameTest {
 protected:
  ~PhysicsComponentTest() override {
    // A test may have destroyed the world already, and _world must not be used after that.
    if (GamePhysicsWorld::getPhysicsWorldDefault()) _world->destroyWorld();
  }

  RefPtr<Probe> addBox(b2BodyType type, Vec2 position) {
    auto* probe = scene()->createChild<Node>()->addComponent<Probe>();
    probe->initComponent();
    probe->setCategoryBits(PhysicsCategory::Ground);
    probe->setMaskBits(PhysicsCategory::Ground);
    probe->setBodyType(type);
    probe->addBoxShape(40, 40);
    probe->setBodyTransform(position, 0);
    return probe;
  }

  void step(float seconds = 0.5f) {
    // An action may destroy the world in here, so _world must not be touched after this call.
    _world->update(seconds);
    run();
  }

  GamePhysicsWorld* _world = new GamePhysicsWorld();
};

TEST_F(PhysicsComponentTest, KeepsItsMassThroughEveryChange) {
  for (const float mass : {1.0f, 1e7f}) {
    // The boxes stand 500 apart so that they do not touch. Box2D works the mass out again from the
    // shapes when the type, the rotation lock or the shapes change, so a mass that was set has to
    // be put back. Both fall alike, reaching -800 after 0.5 seconds.
    const RefPtr box = addBox(b2_dynamicBody, {mass == 1 ? 0.0f : 500.0f, 0});
    if (mass != 1) box->setMass(mass);
    box->setFixedRotation(true);
    box->setBodyType(b2_kinematicBody);
    box->setBodyType(b2_dynamicBody);
    box->removeShape(box->addCircleShape(5));
    EXPECT_EQ(box->getBody()->GetMass(), mass);
    step();
    EXPECT_NEAR(box->getVelocity().y, -800, 1);
  }
}

TEST_F(PhysicsComponentTest, HearsOfABodyOnceOrOfEachFixtureIfAsked) {
  const RefPtr floor = addBox(b2_staticBody, {});
  const RefPtr box = addBox(b2_dynamicBody, {0, 60});
  // Both fixtures touch the floor. The floor counts the body once, while the box, asked to hear of
  // each fixture, counts 2.
  box->addBoxShape(20, 40);
  box->hearEveryTouch();
  step();
  box->setActive(false);
  EXPECT_EQ(std::pair(floor->begins, floor->ends), std::pair(1, 1));
  EXPECT_EQ(std::pair(box->begins, box->ends), std::pair(2, 2));
}

TEST_F(PhysicsComponentTest, AnythingMayBeDoneInsideAContact) {
  const struct {
    std::function<void(Probe&)> change;
    std::function<bool(Probe&)> hasHappened;
  } cases[] = {
      {[](Probe& p) { p.setActive(false); }, [](Probe& p) { return !p.isActive(); }},
      {[](Probe& p) {
         p.setBodyTransform({900, 0}, 0);
       },
       [](Probe& p) { return p.getPosition().x == 900; }},
      {[](Probe& p) { p.setBodyType(b2_staticBody); }, [](Probe& p) { return p.getBody()->GetMass() == 0; }},
      {[](Probe& p) { p.setMass(5); }, [](Probe& p) { return p.getBody()->GetMass() == 5; }},
      {[](Probe& p) { p.removeAllShape(); }, [](Probe& p) { return !p.getBody()->GetFixtureList(); }},
      {[](Probe& p) { p.addCircleShape(3); }, [](Probe& p) { return p.getBody()->GetFixtureList()->GetNext(); }},
      {[](Probe& p) { p.getOwner()->removeFromParent(); }, [](Probe& p) { return !p.getBody(); }},
      {[](Probe& p) {
         // The order has to be kept, since the type and velocity are meant for the new body, not
         // the destroyed one. Gravity does not pull a kinematic body, so 64 stays 64.
         p.destroyBody();
         p.initBody();
         p.setBodyType(b2_kinematicBody);
         p.setVelocity({64, 0});
       },
       [](Probe& p) { return p.getVelocity().x == 64; }},
  };
  for (const bool atEnd : {false, true}) {
    for (const auto& [change, hasHappened] : cases) {
      scene()->removeAllChildren();
      const RefPtr floor = addBox(b2_staticBody, {});
      const RefPtr box = addBox(b2_dynamicBody, {0, 60});
      (atEnd ? box->onEnd : box->onBegin) = std::bind(change, std::ref(*box));
      step();
      if (atEnd) floor->destroyBody();  // ends the contact outside a step
      step();
      EXPECT_TRUE(hasHappened(*box));
      // Clearing the scene for the next case could end a contact and run the change a second time.
      box->onEnd = [] {};
    }
  }
}

TEST_F(PhysicsComponentTest, ARemovedNodeHearsNothingAndItsActionsLapse) {
  const RefPtr floor = addBox(b2_staticBody, {});
  const RefPtr box = addBox(b2_dynamicBody, {0, 60});
  step();
  // Still waiting when the node goes, so it must lapse. The RefPtr keeps the box readable for the
  // checks.
  box->addAction([] { FAIL(); });
  box->getOwner()->removeFromParent();
  step();
  EXPECT_EQ(box->ends, 0);
  EXPECT_EQ(floor->ends, 1);
}

TEST_F(PhysicsComponentTest, ActionsWaitThroughAPauseAndEndWithTheWorld) {
  const RefPtr box = addBox(b2_dynamicBody, {});
  const RefPtr bodiless = addBox(b2_staticBody, {});
  bodiless->destroyBody();
  _world->pause();
  // Queued first, so the world is gone before the box's action could have its turn.
  _world->addAction([this] { _world->destroyWorld(); });
  box->addAction([] { FAIL(); });
  step();
  EXPECT_EQ(box->getPosition(), Vec2{});
  _world->resume();
  step();
  EXPECT_FALSE(GamePhysicsWorld::getPhysicsWorldDefault());
  EXPECT_FALSE(box->getBody());
  EXPECT_FALSE(bodiless->getWorld());
}

TEST_F(PhysicsComponentTest, RefusesWhatBox2DCannotTake) {
  const RefPtr box = addBox(b2_staticBody, {});
  // In turn: no points, two, three on a line, a triangle too small, one with NaN, and nine corners
  // where Box2D takes eight.
  const std::vector<Vec2> refused[] = {
      {},
      {{0, 0}, {9, 9}},
      {{0, 0}, {50, 50}, {100, 100}},
      {{0, 0}, {0.01f, 0}, {0, 0.01f}},
      {{0, 0}, {NAN, 0}, {0, 9}},
      {{0, 0}, {9, 0}, {18, 3}, {24, 9}, {24, 18}, {18, 24}, {9, 27}, {0, 24}, {-6, 12}},
  };
  for (const std::vector<Vec2>& points : refused) EXPECT_FALSE(box->addPolygonShape(points));
  // The point in the middle of an edge and the repeated first one add no corner, which leaves a
  // triangle.
  EXPECT_TRUE(box->addPolygonShape({{0, 0}, {26, 0}, {52, 0}, {52, 52}, {0, 0}}));
  // A ray without length is refused. The next one starts outside and crosses the left edge of the
  // box at x = -20.
  EXPECT_FALSE(box->rayCastObject({5, 5}, {5, 5}, PhysicsCategory::Ground));
  EXPECT_TRUE(box->rayCastObject({-99, 5}, {5, 5}, PhysicsCategory::Ground));
}
}  // namespace
