/*
 * Asks the object factory for nodes by kind and checks what they are made of. A map's properties
 * are laid over the defaults of the kind, and a kind without a builder gives null, whereas
 * properties without a kind throw.
 */
#include <stdexcept>

#include "game/components/ConfigComponent.h"
#include "game/components/SoundTargetComponent.h"
#include "game/objects/ObjectAnimation.h"
#include "game/objects/ObjectManager.h"
#include "game/objects/items/CoinPhysics.h"
#include "support/GameTest.h"

namespace {

class ObjectFactory : public GameTest {
 protected:
  ObjectManager& factory = *ObjectManager::getInstance();
};

TEST_F(ObjectFactory, BuildsAKindWithItsDefaultsUnderTheMapsProperties) {
  // Numbers from a map may be text: "24" picks the coin, and "7" reads back as 7.
  const RefPtr<Node> coin = factory.newObject(Value(ValueMap{{"type", "24"}, {"score", "7"}}));
  ASSERT_TRUE(coin);
  EXPECT_TRUE(coin->getComponent<CoinPhysics>());
  // Looked up by the base type, the component must still be the derived one.
  EXPECT_TRUE(dynamic_cast<ObjectAnimation*>(coin->getComponent<SpineComponent>()));
  EXPECT_TRUE(dynamic_cast<SoundTargetComponent*>(coin->getComponent<SoundComponent>()));
  const auto* config = coin->getComponent<ConfigComponent>();
  EXPECT_EQ(config->getFloat("score", 0), 7);
  EXPECT_GT(config->getFloat("tileWidth", 0), 0) << "from the coin's entry of objects.json";

  EXPECT_THROW(factory.newObject(Value(ValueMap{{"x", 1}})), std::out_of_range);
}

TEST_F(ObjectFactory, KnowsOnlyTheKindsItWasFirstGiven) {
  // This builder makes a bare node, so a physics component below proves that it was not used.
  factory.addNewObjectHandler(ObjectType::Ground, [] { return create<Node>(); });
  const RefPtr<Node> ground = factory.newObject(ObjectType::Ground);
  EXPECT_TRUE(ground && ground->getComponent<PhysicsComponent>()) << "the first builder stays";
  for (const int type : {5, 99}) EXPECT_EQ(factory.newObject(static_cast<ObjectType>(type)), nullptr) << type;

  const Value& unknown = factory.getObjectConfig(static_cast<ObjectType>(30));
  EXPECT_EQ(unknown, Value(ValueMap{{"type", 30}}));
  // The entry for an unknown kind is made once and kept, so both calls refer to the same object.
  EXPECT_EQ(&factory.getObjectConfig(static_cast<ObjectType>(30)), &unknown);
}

}  // namespace
