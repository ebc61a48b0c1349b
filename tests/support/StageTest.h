#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/BroadcastEvent.h"
#include "game/core/ControlEvent.h"
#include "game/player/PlayerPhysics.h"
#include "game/player/PlayerState.h"
#include "support/GameTest.h"

/// A small stage with the real world, hero and factories, and none of the screen round them. A camera follows the hero.
///
///     draw({"..@.....",
///           "########"});
///     Node* coin = place(ObjectType::Coin, cell(5, 1));
///     start();
///     send(EventId::MoveRight);
///     EXPECT_TRUE(runUntil([&] { return heard(events::kEarnCoin).size() == 1; }));
class StageTest : public GameTest {
 protected:
  static constexpr float kTile = 52;

  StageTest();
  ~StageTest() override;

  /// Tiles from the bottom left.
  static Rect cell(float column, float row, float columns = 1, float rows = 1);

  /// Begins a new stage from rows of text, the last at the bottom: '#' ground, '/' and '\' slopes, '@' the hero.
  /// Every cell is a ground of its own.
  void draw(const std::vector<std::string>& rows);
  /// Begins a new stage from tests/stages/NAME.stage. Kinds without a builder are left out.
  void load(const std::string& name);
  /// Adds an object or an enemy as a map would, before or after start().
  template <typename Type>
  Node* place(Type type, const Rect& rect, ValueMap properties = {}) {
    return placeObject(static_cast<int>(type), rect, std::move(properties));
  }
  /// Where start() puts the hero's feet.
  void setStart(Vec2 feet) { _start = feet; }
  /// Adds the hero, sets everything up and lets the hero settle.
  void start(PlayerForm form = PlayerForm::Small);

  static void send(EventId control);
  /// Changes the hero's form, and waits for the effect to end.
  void become(PlayerForm form);
  /// Puts the hero somewhere else, at rest.
  void teleport(Vec2 feet);

  Node* map() const { return _map; }
  GamePhysicsWorld* world() const { return _world; }
  Node* hero() const { return _hero; }
  PlayerState* state() const { return _hero->getComponent<PlayerState>(); }
  PlayerPhysics* physics() const { return _hero->getComponent<PlayerPhysics>(); }
  Vec2 feet() const { return physics()->getPosition(); }
  /// The components of that class among the map's nodes.
  template <typename T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    for (Node* node : _map->getChildren()) {
      if (T* component = node->getComponent<T>()) found.push_back(component);
    }
    return found;
  }

  /// The payloads of an event's broadcasts since the stage began.
  const std::vector<Value>& heard(const std::string& event) { return _heard[event]; }
  /// Whether a sound is playing, by its path from the sound folder.
  static bool isPlaying(const std::string& sound);

 private:
  void begin();
  void end();
  void listen();
  void setFrozen(bool frozen);
  void advance();
  Node* placeObject(int type, const Rect& rect, ValueMap properties);
  Node* placeObject(const Value& object);

  RefPtr<Node> _stage;
  RefPtr<Node> _map;
  RefPtr<Node> _hero;
  GamePhysicsWorld* _world = nullptr;
  Vec2 _start;
  std::map<std::string, std::vector<Value>> _heard;
};
