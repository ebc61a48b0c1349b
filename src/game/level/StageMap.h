#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/core/Prelude.h"
#include "game/objects/ObjectType.h"

class TiledMapInfo;

/// The root of all that stands in a stage: tile layers, objects, enemies and the hero. It is built anew for every life,
/// and remembers only the way back in: the respawn point, and the checkpoints that the player has set up.
class StageMap : public Node {
 public:
  using ObjectBuilder = std::function<void(const Value& object, int zOrder)>;

  explicit StageMap(const TiledMapInfo* info);
  ~StageMap() override;

  /// Replaces the content. Every layer and every object gets a z-order of its own, in the order of the map's file.
  /// The hero's node is left empty, at the respawn point.
  void build(const ObjectBuilder& buildObject);
  /// Builds what a map object stands for, if anything. Throws when it has no "type".
  void addObject(const Value& object, int zOrder);
  /// Sets an object up where the hero stands, for this life and the later ones.
  bool placeAtPlayer(ObjectType type);
  /// Shows the points for a moment, at a position or else over the hero's head.
  void showScore(int points, std::optional<Vec2> position);
  /// Stops time for everything but the hero, or lets it go on.
  void setFrozenAroundPlayer(bool frozen);

  const TiledMapInfo* getInfo() const { return _tileMapInfo; }
  Node* getPlayer() const { return _player; }
  void setRespawnPoint(Vec2 point) { _respawnPoint = point; }
  /// How far the hero has come from the start to the goal or the boss, from 0 to 1.
  float getProgress() const;
  bool hasBoss() const { return _hasBoss; }
  /// The enemies that count towards the star, over all builds.
  int getCountedEnemies() const { return _countedEnemies; }

 private:
  struct ItemInfo {
    ObjectType type;
    Vec2 position;
    int zOrder;
  };

  void buildLayers(const ObjectBuilder& buildObject);
  void addEnemy(const Value& object, int zOrder);
  void addPlayer(Vec2 start, int zOrder);
  bool addItem(const ItemInfo& item);

  RefPtr<const TiledMapInfo> _tileMapInfo;
  RefPtr<Node> _player;  // it takes itself out of the map when it dies
  std::vector<ItemInfo> _placedItems;
  Vec2 _startPoint;
  Vec2 _endPoint;
  std::optional<Vec2> _respawnPoint;
  bool _hasBoss = false;
  int _countedEnemies = 0;
};
