/*
 * Builds a small stage from text, a map file or single objects, and plays it under the engine's
 * ticks. Drawing or loading begins a stage, placing adds to it, and start brings in the hero and
 * ends the map's setup; the hero's accessors need that last step. In each tick a ticker node moves
 * the physics world first and the camera after it. Broadcasts are recorded by name, and those for
 * a transform also freeze and thaw the stage.
 */
#include "support/StageTest.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "game/components/ConfigComponent.h"
#include "game/core/EventManager.h"
#include "game/data/SaveManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/objects/ObjectManager.h"
#include "game/player/Player.h"
#include "game/stages/TiledMapInfo.h"

namespace {
constexpr int kStartType = 10000;
constexpr int kFirstEnemyType = 100;
constexpr int kSettlingTicks = 5;

/// Does a task in every tick, before any node that is added later.
class Ticker : public Node {
 public:
  explicit Ticker(std::function<void()> task) : _task(std::move(task)) { setUpdateEnabled(true); }
  void update(float) override { _task(); }

 private:
  std::function<void()> _task;
};

/// A triangle on the floor of a cell, with y down as in a map.
ValueMap slope(float tile, bool rising) {
  const auto point = ConfigComponent::pointToValue;
  // With a tile of 52, a rising slope has the corners (0, 0), (52, 0) and (52, -52), so its high
  // side is on the right. A falling one has its peak at (0, -52).
  return {{"points", ValueVector{point({0, 0}), point({tile, 0}), point({rising ? tile : 0, -tile})}}};
}
}  // namespace

StageTest::StageTest() {
  SaveManager::_singleton->init();
  ObjectManager::getInstance()->initObjectConfig();
  EnemyManager::getInstance()->initEnemyConfig();
  listen();
}

StageTest::~StageTest() {
  // The listener goes first, because it captures this fixture and can reach the world and map that
  // end() clears.
  BroadcastEvent::getInstance()->removeListener(this);
  end();
}

void StageTest::listen() {
  using namespace events;
  const auto record = [this](const std::string& name, const Value& payload) {
    _heard[name].push_back(payload);
    if (name == kPlayerTransformStart || name == kPlayerTransformEnd) setFrozen(name == kPlayerTransformStart);
  };
  for (const char* name : {kUpdateDailyTask, kUpdateScore, kEnemyDie, kCheckPoint, kEarnCoin, kLifeUp, kEndPointStart,
                           kEndPointFinished, kPlayerTransformStart, kPlayerTransformEnd, kPlayerOnLand, kPlayerDead}) {
    BroadcastEvent::getInstance()->addListener(name, record, this);
  }
}

void StageTest::setFrozen(bool frozen) {
  if (frozen) {
    _world->pause();
  } else {
    _world->resume();
  }
  // Loops over a copy, so a change to the children meanwhile does no harm. The hero is never
  // suspended, so its own effect can play out.
  for (Node* node : std::vector(_map->getChildren())) node->setSuspended(frozen && node != _hero);
}

void StageTest::begin() {
  end();
  _heard.clear();
  // The setup opened here lasts until start() closes it, so what is placed in between counts as
  // part of the map.
  BaseComponent::startMapInit();
  _world = new GamePhysicsWorld();
  _stage = scene()->createChild<Ticker>([this] { advance(); });
  _map = _stage->createChild<Node>();
}

void StageTest::end() {
  // Lets begin() and the destructor call this when no stage exists.
  if (!_world) return;
  EnemyManager::getInstance()->player = nullptr;
  // The nodes are let go before the world is destroyed, so parts that reach for it on their way
  // out still find it.
  _stage->removeFromParent();
  _stage = _map = _hero = nullptr;
  std::exchange(_world, nullptr)->destroyWorld();
}

void StageTest::advance() {
  _world->update(engine::kTickSeconds);
  const Vec2 view = (_hero ? _hero->getPosition() : _start) - engine::winSize().center();
  // Keeps the hero centred but never shows what lies left of or below the origin. With the centre
  // at x 400, a hero at 500 moves the map by -100, and one at 300 leaves it at 0.
  _map->setPosition({-std::max(0.0f, view.x), -std::max(0.0f, view.y)});
}

Rect StageTest::cell(float column, float row, float columns, float rows) {
  return {column * kTile, row * kTile, columns * kTile, rows * kTile};
}

void StageTest::draw(const std::vector<std::string>& rows) {
  begin();
  for (auto row = static_cast<float>(rows.size()); const std::string& line : rows) {
    // Counts down before use: of three lines, the first is row 2 and the last is row 0.
    --row;
    for (float column = 0; const char symbol : line) {
      const Rect rect = cell(column++, row);
      if (symbol == '#') place(ObjectType::Ground, rect);
      if (symbol == '/' || symbol == '\\')
        place(ObjectType::Ground, Rect::at(rect.origin(), {}), slope(kTile, symbol == '/'));
      // The feet go to the middle of the cell's lower edge: column 2 in row 1 gives (130, 52).
      if (symbol == '@') _start = {rect.center().x, rect.y};
    }
  }
}

void StageTest::load(const std::string& name) {
  begin();
  const RefPtr<TiledMapInfo> info = TiledMapInfo::create("maps/test-" + name + ".tmx");
  // On failure this leaves only load(), and the calling test carries on.
  ASSERT_TRUE(info) << "run tools/build-assets";
  for (const TiledObjectGroup& group : info->objectGroups) {
    for (const Value& object : group.objects) placeObject(object);
  }
}

Node* StageTest::placeObject(int type, const Rect& rect, ValueMap properties) {
  properties.insert({{"type", type}, {"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}});
  return placeObject(std::move(properties));
}

Node* StageTest::placeObject(const Value& object) {
  const int type = object["type"].asInt();
  if (type == kStartType) _start = ConfigComponent::pointFromValue(object);
  // Type 99 still goes to the object factory, while 100 and above go to the enemies.
  Node* node = type >= kFirstEnemyType ? EnemyManager::getInstance()->newEnemy(object)
                                       : ObjectManager::getInstance()->newObject(object);
  _map->addChild(node);
  return node;
}

void StageTest::start(PlayerForm form) {
  _hero = _map->createChild<Node>();
  _hero->setPosition(_start);
  buildPlayer(_hero);
  // Set before the first tick, so enemies have their player from the start.
  EnemyManager::getInstance()->player = _hero;
  BaseComponent::endMapInit();
  run(kSettlingTicks);
  // Comes after the settling, since a change of form runs further ticks until its effect is over.
  if (form != PlayerForm::Small) become(form);
}

void StageTest::send(EventId control) { EventManager::_singleton->sendEvent(control); }

void StageTest::become(PlayerForm form) {
  physics()->setPlayerForm(form);
  // The world runs again when setFrozen hears the end of the transform.
  EXPECT_TRUE(runUntil([this] { return _world->isRunning(); }));
  run();
}

void StageTest::teleport(Vec2 feet) {
  _hero->setPosition(feet);
  // Takes no position itself, so the node has to be moved first. The velocity is cleared next, or
  // the hero would carry its old speed along.
  physics()->updatePhysicsTransform();
  physics()->setVelocity({});
}

bool StageTest::isPlaying(const std::string& sound) {
  return std::ranges::any_of(engine::audio::getPlaybacks(), [&sound](const engine::audio::Playback& playback) {
    // A paused playback is still in the list but does not count as playing.
    return playback.file == sound && !playback.paused;
  });
}
