/*
 * Fills a stage from its map data and answers questions about the run through it. A build goes
 * through the layers in file order and hands map objects to the caller's builder, while addObject
 * sorts an object by its type number into objects, enemies or the start. Start, end and hero are
 * set along the way, so placing things, showing a score over the hero and measuring progress need
 * a finished build. The respawn point, the placed items and the enemy count carry over from one
 * build to the next.
 */
#include "game/level/StageMap.h"

#include <algorithm>
#include <map>

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "game/components/ConfigComponent.h"
#include "game/components/SpineComponent.h"
#include "game/core/Utils.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyManager.h"
#include "game/objects/ObjectManager.h"
#include "game/stages/TiledMap.h"
#include "game/ui/Style.h"

namespace {
constexpr int kFirstEnemyType = 100;
constexpr int kLastEnemyType = 199;
constexpr int kStartType = 10000;

// For a map without a start.
constexpr Vec2 kDefaultStart{640, 320};
constexpr Vec2 kDefaultEnd{1640, 320};

constexpr int kScoreZOrder = 10000;
constexpr float kScoreFontSize = 20;
constexpr Color kScoreOutline = Color::fromRgb(0x46200F);
constexpr float kScoreOutlineWidth = 2;
constexpr float kScoreHoldSeconds = 0.5f;
constexpr float kScoreFadeSeconds = 0.3f;
}  // namespace

StageMap::StageMap(const TiledMapInfo* info) : _tileMapInfo(info) {
  Node::setContentSize({info->mapSize.width * info->tileSize.width, info->mapSize.height * info->tileSize.height});
}

StageMap::~StageMap() = default;

void StageMap::build(const ObjectBuilder& buildObject) {
  removeAllChildren();
  _player = nullptr;
  buildLayers(buildObject);
  // addItem leaves the list alone, which keeps this loop valid; placeAtPlayer is what appends to
  // it.
  for (const ItemInfo& item : _placedItems) addItem(item);
  if (!_player) {
    _respawnPoint = kDefaultStart;
    _endPoint = kDefaultEnd;
    addPlayer(kDefaultStart, 1);
  }
  _player->setPosition(*_respawnPoint);
}

// Tile layers and object groups come in separate lists, so the steps are first collected under
// their index and then run in ascending order. The shared zOrder rises only as they run: a tile
// layer, a group of three objects and another tile layer get 0, then 1 to 3, then 4. Indices must
// be unique, because a later entry replaces an earlier one.
void StageMap::buildLayers(const ObjectBuilder& buildObject) {
  int zOrder = 0;
  std::map<int, std::function<void()>> steps;
  for (const TiledLayerInfo& layer : _tileMapInfo->layers) {
    steps[layer.layerIndex] = [&] { addChild(TiledMap::parseLayer(layer, *_tileMapInfo, true), zOrder++); };
  }
  for (const TiledObjectGroup& group : _tileMapInfo->objectGroups) {
    steps[group.layerIndex] = [&] {
      for (const Value& object : group.objects) buildObject(object, zOrder++);
    };
  }
  for (const auto& [index, step] : steps) step();
}

void StageMap::addObject(const Value& object, int zOrder) {
  const int type = ConfigComponent::typeOf(object);
  const bool isBoss = type == static_cast<int>(EnemyType::Grokkar);
  _hasBoss = _hasBoss || isBoss;
  // If several objects qualify, the last one built sets the end point.
  if (isBoss || type == static_cast<int>(ObjectType::EndPoint)) _endPoint = ConfigComponent::pointFromValue(object);

  if (type < kFirstEnemyType) {
    addChild(ObjectManager::getInstance()->newObject(object), zOrder);
  } else if (type <= kLastEnemyType) {
    addEnemy(object, zOrder);
  } else if (type == kStartType) {
    addPlayer(ConfigComponent::pointFromValue(object), zOrder);
  }
}

void StageMap::addEnemy(const Value& object, int zOrder) {
  Node* enemy = EnemyManager::getInstance()->newEnemy(object);
  if (!enemy) return;
  const auto* config = enemy->getComponent<ConfigComponent>();
  auto* ai = enemy->getComponent<EnemyAI>();
  // The flag and the count go together, so the enemies counted are those that report their death.
  // An enemy without the setting counts, and a rebuild counts it again: five enemies make ten
  // after one respawn.
  if (ai && config && config->getBool("isAchievement", true)) {
    ai->notifyDeath = true;
    ++_countedEnemies;
  }
  addChild(enemy, zOrder);
}

void StageMap::addPlayer(Vec2 start, int zOrder) {
  _startPoint = start;
  // Just the first start fills this in; on later builds a point set in the meantime stays, and
  // build moves the hero there.
  if (!_respawnPoint) _respawnPoint = start;
  _player = create<Node>();
  addChild(_player, zOrder);
}

bool StageMap::placeAtPlayer(ObjectType type) {
  const ItemInfo item{type, _player->getPosition(), _player->getZOrder()};
  if (!addItem(item)) return false;
  _placedItems.push_back(item);
  return true;
}

bool StageMap::addItem(const ItemInfo& item) {
  Node* node = ObjectManager::getInstance()->newObject(item.type);
  if (!node) return false;
  node->setPosition(item.position);
  addChild(node, item.zOrder);
  return true;
}

void StageMap::showScore(int points, std::optional<Vec2> position) {
  if (!position) {
    // The hero needs its SpineComponent by now, and build leaves the node without one.
    position = _player->getPosition() + Vec2{0, _player->getComponent<SpineComponent>()->getBoudingBox().maxY()};
  }
  auto* label = create<engine::Label>(std::to_string(points), ui::kFont, kScoreFontSize);
  label->setOutline(kScoreOutline, kScoreOutlineWidth);
  label->setPosition(*position);
  label->runAction(act::sequence(act::delay(kScoreHoldSeconds), act::fadeOut(kScoreFadeSeconds), act::removeSelf()));
  addChild(label, kScoreZOrder);
}

void StageMap::setFrozenAroundPlayer(bool frozen) {
  // Goes through a copy, so that the loop holds even if a call changes the list of children. Nodes
  // added after a freeze are not covered by it.
  for (Node* child : std::vector(getChildren())) {
    if (child != _player) frozen ? Utils::pauseNode(child) : Utils::resumeNode(child);
  }
}

// Measured from the map's start, not from the respawn point. With a start at 640 and an end at
// 1640, a hero at 890 gives 0.25. An end that is not to the right of the start gives 0 and avoids
// a division by zero.
float StageMap::getProgress() const {
  const float length = _endPoint.x - _startPoint.x;
  return length > 0 ? std::clamp((_player->getPosition().x - _startPoint.x) / length, 0.0f, 1.0f) : 0;
}
