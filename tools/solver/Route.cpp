/*
 * Draws up a list of errands from the map once, then follows the hero through it. The constructor
 * collects waypoints and finishes as fixed stops, and arrange fits the side errands in between
 * them. After that only _next changes: update moves it forward, and progress, target and
 * description are worked out from the errand it points to and the live state of the stage. The
 * list ends with a Finish, which isDone never calls done, so _next stays within it.
 */
#include "solver/Route.h"

#include <algorithm>
#include <stdexcept>

#include "game/components/ConfigComponent.h"
#include "game/core/JSONParser.h"
#include "game/enemies/EnemyAI.h"
#include "game/level/GameLayer.h"
#include "game/level/StageMap.h"
#include "game/objects/items/EndPoint.h"
#include "game/objects/items/ItemBox.h"
#include "game/player/PlayerState.h"
#include "game/stages/TiledMapInfo.h"

namespace solver {
namespace {

constexpr Size kWaypointSize{1.2f * kTile, 1.2f * kTile};
// The box itself is solid to the chart's eye, so its errand is placed 78 px lower, where a hero
// can be.
constexpr Vec2 kBelowBox{0, -1.5f * kTile};
constexpr int kProgressPerErrand = 1000;  // more than a boss has hit points

bool isOfType(const Node& node, ObjectType type) {
  const auto* config = node.getComponent<ConfigComponent>();
  return config && config->getType() == static_cast<int>(type);
}

/// The form that the box's next item would give, or the smallest.
PlayerForm getGift(const Node& box) {
  // Only the front item counts. An empty box gives Small, which findErrands passes over and isDone
  // takes as nothing more to wait for.
  const auto& items = box.getComponent<ItemBox>()->getItems();
  if (items.empty()) return PlayerForm::Small;
  if (items.front() == ObjectType::Flower) return PlayerForm::Flower;
  return items.front() == ObjectType::MushroomTransform ? PlayerForm::Big : PlayerForm::Small;
}

}  // namespace

Route::Route(const GameLayer& stage, const Chart& chart, bool hunts) : _stage(stage) {
  std::vector<Errand> stops;
  const Value waypoints =
      JSONParser::valueFromString(Value(stage.getMap()->getInfo()->properties)["waypoints"].asString());
  for (const Value& point : waypoints.asVector()) {
    stops.push_back({Errand::Kind::Waypoint, ConfigComponent::pointFromValue(point)});
  }
  // Finishes are added after the waypoints, whose order is kept as the stage gives it.
  std::vector<Errand> sideErrands;
  for (const Errand& errand : findErrands(hunts)) {
    (errand.kind == Errand::Kind::Finish ? stops : sideErrands).push_back(errand);
  }
  // update and the getters index the list without a check, so they rely on a Finish at its end.
  if (stops.empty() || stops.back().kind != Errand::Kind::Finish) throw std::runtime_error("there is no goal or boss");
  arrange(stops, std::move(sideErrands), chart);
}

std::vector<Route::Errand> Route::findErrands(bool hunts) const {
  std::vector<Errand> errands;
  for (Node* node : _stage.getMap()->getChildren()) {
    const auto* enemy = node->getComponent<EnemyAI>();
    if (node->getComponent<EndPoint>()) {
      errands.push_back({Errand::Kind::Finish, node->getComponent<ConfigComponent>()->getPosition(), node});
    } else if (enemy && enemy->getType() == EnemyType::Grokkar) {
      errands.push_back({Errand::Kind::Finish, node->getPosition(), node});
    } else if (enemy && enemy->notifyDeath && hunts) {
      errands.push_back({Errand::Kind::Enemy, node->getPosition(), node});
    } else if (isOfType(*node, ObjectType::ItemBox) && getGift(*node) != PlayerForm::Small) {
      errands.push_back({Errand::Kind::PowerUp, node->getPosition() + kBelowBox, node});
    }
  }
  return errands;
}

/// Each side errand goes on the leg between two stops that it lengthens least, the nearest first.
void Route::arrange(const std::vector<Errand>& stops, std::vector<Errand> sideErrands, const Chart& chart) {
  // The first leg starts where the hero stands, each later one at the stop before it.
  const auto startOf = [&](std::size_t leg) { return leg == 0 ? getHeroPosition() : stops[leg - 1].place; };
  const auto cost = [&](Vec2 from, Vec2 to) { return chart.findWay(from, to).cost; };
  std::vector<std::vector<std::pair<float, Errand>>> legs(stops.size());
  for (Errand& errand : sideErrands) {
    std::vector<float> detours;
    for (std::size_t leg = 0; leg < stops.size(); ++leg) {
      const Vec2 from = startOf(leg);
      const Vec2 to = stops[leg].place;
      // If a leg costs 20 and going by way of the errand costs 8 and then 15, the detour is 3.
      detours.push_back(cost(from, errand.place) + cost(errand.place, to) - cost(from, to));
    }
    // On a tie the earliest leg wins. There is at least one stop, so the detours are not empty.
    const auto leg = static_cast<std::size_t>(std::ranges::min_element(detours) - detours.begin());
    // Low values lie near the start of the leg: 8 from the start and 15 from the end gives -7,
    // which sorts before 15 and 8 with 7. This has to be worked out before the errand is moved
    // from.
    const float along = cost(startOf(leg), errand.place) - cost(errand.place, stops[leg].place);
    legs[leg].emplace_back(along, std::move(errand));
  }
  for (std::size_t leg = 0; leg < stops.size(); ++leg) {
    std::ranges::stable_sort(legs[leg], {}, [](const auto& entry) { return entry.first; });
    for (const auto& [along, errand] : legs[leg]) _errands.push_back(errand);
    _errands.push_back(stops[leg]);
  }
}

// Several errands may be passed in one frame, and none is taken up again later.
void Route::update() {
  while (isDone(_errands[_next])) ++_next;
}

bool Route::isDone(const Errand& errand) const {
  switch (errand.kind) {
    case Errand::Kind::Waypoint:
      // The hero only has to be inside the area for a single frame, which would be missed if this
      // were checked less often.
      return Rect::around(errand.place, kWaypointSize).contains(getHeroPosition());
    case Errand::Kind::PowerUp: {
      const PlayerForm form = _stage.getPlayerState()->getForm();
      // A box whose gift the hero already matches can be left shut. After it is opened, the errand
      // lasts until no wanted item is loose, so the hero goes to fetch what came out.
      return form == PlayerForm::Flower || (getGift(*errand.node) <= form && !findLoosePowerUp());
    }
    case Errand::Kind::Enemy:
      // The node is still read after the enemy's death, so the errand has to hold on to it.
      return !errand.node->getComponent<EnemyAI>()->notifyDeath;
    case Errand::Kind::Finish:
      break;
  }
  return false;
}

const Node* Route::findLoosePowerUp() const {
  const bool small = _stage.getPlayerState()->getForm() == PlayerForm::Small;
  for (const Node* node : _stage.getMap()->getChildren()) {
    const bool wanted =
        isOfType(*node, ObjectType::Flower) || (small && isOfType(*node, ObjectType::MushroomTransform));
    // Any wanted item on the map will do, whichever box it came from, except one that has dropped
    // to the bottom edge or below.
    if (wanted && node->getPosition().y > 0) return node;
  }
  return nullptr;
}

int Route::getProgress() const {
  const Errand& errand = _errands[_next];
  // For the third errand this is 3000. An enemy with 5 hit points makes it 2995, and each point it
  // loses adds 1, while a loose power-up makes it 3001; the next errand starts near 4000, above
  // them all.
  int progress = static_cast<int>(_next + 1) * kProgressPerErrand;
  if (errand.kind == Errand::Kind::PowerUp && findLoosePowerUp()) ++progress;
  if (const auto* enemy = errand.node ? errand.node->getComponent<EnemyAI>() : nullptr)
    progress -= enemy->getHitPoints();
  return progress;
}

Vec2 Route::getTarget() const {
  const Errand& errand = _errands[_next];
  if (const Node* loose = errand.kind == Errand::Kind::PowerUp ? findLoosePowerUp() : nullptr)
    return loose->getPosition();
  // Enemies are followed as they move; a goal or a box keeps the place noted at the start.
  return errand.node && errand.node->getComponent<EnemyAI>() ? errand.node->getPosition() : errand.place;
}

int Route::getTargetState() const {
  const Node* node = _errands[_next].node;
  const auto* state = node ? node->getComponent<EnemyState>() : nullptr;
  return state ? static_cast<int>(state->getState()) : 0;
}

std::string Route::describeErrand() const {
  // In the order of Errand::Kind, which serves as the index.
  constexpr const char* kKinds[] = {"the waypoint", "the power-up", "the enemy", "the finish"};
  const Errand& errand = _errands[_next];
  const Vec2 placed = errand.place / kTile;
  const Vec2 target = getTarget() / kTile;
  const auto* config = errand.node ? errand.node->getComponent<ConfigComponent>() : nullptr;
  return format("errand %zu of %zu, %s %s placed at %.1f,%.1f and now at %.1f,%.1f", _next + 1, _errands.size(),
                kKinds[static_cast<int>(errand.kind)], config ? config->getString("name").c_str() : "", placed.x,
                placed.y, target.x, target.y);
}

Vec2 Route::getHeroPosition() const { return _stage.getMap()->getPlayer()->getPosition(); }

}  // namespace solver
