/*
 * Checks when components are initialised and how a ConfigComponent reads its values. Between
 * startMapInit() and endMapInit() new components wait, and the end of the batch initialises them
 * in the order they were built; outside a batch the ticks see to it. Scripted components append a
 * letter to the log when their turn comes, so the order can be read off.
 */
#include <stdexcept>

#include "game/components/BaseComponent.h"
#include "game/components/ConfigComponent.h"
#include "game/core/JSONParser.h"
#include "support/GameTest.h"

namespace {

class Scripted : public BaseComponent {
 public:
  static constexpr std::string_view kName = "Scripted";

  explicit Scripted(std::function<void()> script) : _script(std::move(script)) {}

 private:
  void lazyInit() override { _script(); }

  std::function<void()> _script;
};

class Components : public GameTest {
 protected:
  Scripted* add(
      char label, std::function<void()> then = [] {}) {
    return scene()->createChild<Node>()->addComponent<Scripted>([=, this] { log += label, then(); });
  }

  static ConfigComponent* config(const char* mapData, const char* defaults) {
    auto* component = create<ConfigComponent>();
    component->setDefault(JSONParser::valueFromString(defaults));
    component->initWithTileMapData(JSONParser::valueFromString(mapData));
    return component;
  }

  std::string log;
};

TEST_F(Components, TheBatchInitialisesWhatWasBuiltInItOnceAndInOrder) {
  // x is built before the batch and has to wait for the ticks. b is initialised by hand, so it
  // comes first and is not repeated. "-" is freed before the batch ends and leaves no letter. d is
  // built while a is being initialised and joins the end of the same batch, which gives "bacd".
  add('x');
  BaseComponent::startMapInit();
  add('a', [&] { add('d'); });
  add('-')->getOwner()->removeFromParent();
  add('b')->initComponent();
  add('c');
  engine::drainReleasePool();
  BaseComponent::endMapInit();
  EXPECT_EQ(log, "bacd");
  run(2);
  EXPECT_EQ(log, "bacdx");
}

// As a component does that reads a damaged file while it is built.
class Unbuildable : public BaseComponent {
 public:
  // By now the BaseComponent part exists, so its destructor runs although that of Unbuildable does
  // not. The batch must not go on to initialise such an object.
  Unbuildable() { throw std::out_of_range("configs/character.json has no \"skins\""); }
};

TEST_F(Components, AComponentThatCannotBeBuiltLeavesTheBatchSound) {
  BaseComponent::startMapInit();
  add('a');
  EXPECT_THROW(create<Unbuildable>(), std::out_of_range);
  add('b');
  BaseComponent::endMapInit();
  EXPECT_EQ(log, "ab");
  BaseComponent::startMapInit();  // as a stage that failed to build is abandoned
  EXPECT_THROW(create<Unbuildable>(), std::out_of_range);
  BaseComponent::startMapInit();
  BaseComponent::endMapInit();
}

TEST_F(Components, FacingKeepsTheSizeOfTheScale) {
  Scripted* component = add('a');
  component->getOwner()->setScaleX(1.5f);
  component->setFaceDirection(false);
  EXPECT_EQ(component->getOwner()->getScale().x, -1.5f);
  EXPECT_FALSE(component->getFaceDirection());
}

TEST_F(Components, TheMapOverridesTheKindWhichOverridesTheCaller) {
  auto* object = config(R"({"type": "12", "speed": "80", "goal": "{\"x\": 1, \"y\": 2}", "x": 5})",
                        R"({"type": 3, "speed": 40, "range": 9, "id": 4})");
  // The map's 12 beats the kind's 3, and the kind's 9 beats the caller's 0. Numbers and points may
  // come as text. The kind's id is not taken over, and an x without a y leaves the position at
  // zero.
  EXPECT_EQ(object->getType(), 12);
  EXPECT_EQ(object->getInt("speed", 0), 80);
  EXPECT_EQ(object->getInt("range", 0), 9);
  EXPECT_EQ(object->getInt("absent", 1), 1);
  EXPECT_EQ(object->getPoint("goal"), (Vec2{1, 2}));
  EXPECT_EQ(object->getId(), -1);
  EXPECT_EQ(object->getPosition(), Vec2{});

  object->setString("goal", R"({"x": 3, "y": 4})");
  EXPECT_EQ(object->getPoint("goal"), (Vec2{3, 4}));
}

TEST_F(Components, GeometrySnapsToTiles) {
  const char* kind = R"({"width": 52, "height": 52, "tileWidth": 52, "tileHeight": 52, "minTile": 2})";
  // A tile is 52 wide. getSize() gives the kind's size here, not the map's. getSizeTileMap()
  // widens 30 to the minimum of 2 tiles, 104. getSizeByTile() turns 130, which is 2.5 tiles, into
  // 3, so 156. With no tile size a width of 30 stays 30.
  EXPECT_EQ(config(R"({"width": 104, "height": 0})", kind)->getSize(), (Size{52, 52}));
  EXPECT_EQ(config(R"({"width": 30, "height": 200})", kind)->getSizeTileMap(), (Size{104, 52}));
  EXPECT_EQ(config(R"({"width": 20, "height": 130})", kind)->getSizeByTile(), (Size{52, 156}));
  EXPECT_EQ(config("{}", "{}")->getWidthTileMap(30), 30);
  EXPECT_EQ(config(R"({"points": [{"x": 52, "y": 10}]})", "{}")->getPolygon(), (std::vector<Vec2>{{52, -10}}));
  EXPECT_THROW(config(R"({"points": [{"x": 52}]})", "{}")->getPolygon(), std::out_of_range);
}

}  // namespace
