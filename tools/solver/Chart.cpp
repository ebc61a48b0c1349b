/*
 * Lays a grid of cells over a stage and finds the cheapest way through it. The constructor marks
 * cells from the physics bodies, then from the paths of moving platforms, and last works out from
 * those marks which cells lie above ground and within a jump. findWay then reads the marks through
 * getStepCost. Cells are numbered row by row from the bottom, so one row up is _columns further
 * on.
 */
#include "solver/Chart.h"

#include <box2d/b2_world.h>

#include <algorithm>
#include <limits>
#include <queue>

#include "game/components/ConfigComponent.h"
#include "game/components/PhysicsComponent.h"
#include "game/level/StageMap.h"
#include "game/objects/ObjectType.h"
#include "game/physics/PhysicsUnits.h"
#include "game/stages/TiledMapInfo.h"

namespace solver {
namespace {

// Added to the cost of entering a cell, so a way through solid ground exists but is taken only
// when nothing cheaper does. spreadReach also compares with this value to tell solid cells, and it
// has to fit in 8 bits.
constexpr std::uint8_t kSolidToll = 200;
constexpr std::uint8_t kBreakableToll = 12;
constexpr std::uint8_t kJumpLift = 4;  // counted from the ground's own cell
constexpr std::uint8_t kSpringLift = 9;
constexpr int kJumpSpread = 2;  // columns to either side in which a jump keeps its height
constexpr float kUnreachableRiseCost = 6;
constexpr float kFallCost = 0.5f;
constexpr float kOverPitCost = 1.3f;
constexpr int kLookAhead = 4;  // cells
constexpr float kKneeHeight = 20;
constexpr int kSkyRows = 3;

ObjectType typeOf(const Node& node) {
  const auto* config = node.getComponent<ConfigComponent>();
  return static_cast<ObjectType>(config ? config->getType() : -1);
}

std::uint8_t tollOf(ObjectType type) {
  using enum ObjectType;
  if (type == Ground || type == ItemBox || type == ItemBoxBrick || type == ConveyorGround) return kSolidToll;
  return type == BrickGround || type == StoneGround ? kBreakableToll : 0;
}

Rect boxOf(const b2Fixture& fixture) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), 0);
  return Rect::spanning(toPixels(box.lowerBound), toPixels(box.upperBound));
}

}  // namespace

Chart::Chart(const StageMap& map)
    : _columns(static_cast<int>(map.getInfo()->mapSize.width)),
      _rows(static_cast<int>(map.getInfo()->mapSize.height) + kSkyRows),
      _cells(static_cast<std::size_t>(_columns) * _rows) {
  chartBodies();
  for (const Node* node : map.getChildren()) {
    if (typeOf(*node) == ObjectType::MovingGround) chartPlatformPath(*node);
  }
  spreadReach();
}

template <typename Mark>
void Chart::forEachCellIn(const Rect& area, Mark mark) {
  // Trimmed by an eighth of a tile at most, so that a box that just touches the next cell does not
  // mark it. A thin box is trimmed by a quarter of its own thickness and so keeps some area.
  const Rect inner = area.grown(-std::min({area.width, area.height, kTile / 2}) / 4);
  const auto first = [](float low) { return std::max(0, static_cast<int>(std::floor(low / kTile))); };
  for (int row = first(inner.y); row < _rows && static_cast<float>(row) * kTile < inner.maxY(); ++row) {
    for (int column = first(inner.x); column < _columns && static_cast<float>(column) * kTile < inner.maxX();
         ++column) {
      const int index = row * _columns + column;
      mark(_cells[index], (placeOf(index) + anchor::kMiddle) * kTile);
    }
  }
}

void Chart::chartBodies() {
  for (b2Body* body = GamePhysicsWorld::getPhysicsWorldDefault()->getBox2DWorld()->GetBodyList(); body;
       body = body->GetNext()) {
    const PhysicsComponent* physics = PhysicsComponent::of(body);
    if (!physics) continue;
    const ObjectType type = typeOf(*physics->getOwner());
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      if (!(categoryOf(fixture) & (PhysicsCategory::Ground | PhysicsCategory::Climbable))) continue;
      forEachCellIn(boxOf(*fixture), [&](Cell& cell, Vec2 middle) {
        // The cell of a slope is walked through, so the test is a little above the middle.
        if (fixture->TestPoint(toMetres(middle + Vec2{0, kTile / 3}))) cell.toll = std::max(cell.toll, tollOf(type));
        // Set even if the test point misses, since a slope or a thin ledge can still be stood on.
        cell.bears = true;
        cell.lift = std::max(cell.lift, type == ObjectType::Spring ? kSpringLift : kJumpLift);
      });
    }
  }
}

void Chart::chartPlatformPath(const Node& platform) {
  const auto& config = *platform.getComponent<ConfigComponent>();
  Rect place = Rect::at(config.getPosition(), config.getSize());
  for (const Value& leg : config.getValue("path").asVector()) {
    const Rect next = place.moved(ConfigComponent::pointFromValue(leg));
    // Covers the rectangle around both ends of the leg and moves place on, as each leg counts from
    // the end of the one before.
    forEachCellIn(std::exchange(place, next).united(next), [](Cell& cell, Vec2) {
      cell.bears = true;
      cell.lift = kJumpLift;
    });
  }
}

void Chart::spreadReach() {
  for (int index = 0; index < std::ssize(_cells); ++index) {
    // The cell below, or in the bottom row the cell itself: with 10 columns, index 23 gives
    // max(13, 3) = 13 and index 3 gives max(-7, 3) = 3. The loop goes upwards, so overGround is
    // already settled for the row below.
    const Cell& below = _cells[std::max(index - _columns, index % _columns)];
    _cells[index].overGround = below.bears || below.overGround;

    const int above = index + _columns;
    if (!_cells[index].bears || above >= std::ssize(_cells) || _cells[above].toll == kSolidToll) continue;
    const float spread = kJumpSpread * kTile;
    const Vec2 floor = placeOf(above) * kTile;
    // Five columns wide, from two left of the standing cell to two right of it, and as many cells
    // high as the lift.
    forEachCellIn({floor.x - spread, floor.y, kTile + 2 * spread, static_cast<float>(_cells[index].lift) * kTile},
                  [](Cell& cell, Vec2) { cell.withinReach = true; });
  }
}

int Chart::indexAt(Vec2 feet) const {
  const auto within = [](float pixels, int count) {
    return std::clamp(static_cast<int>(pixels / kTile), 0, count - 1);
  };
  return within(feet.y + kKneeHeight, _rows) * _columns + within(feet.x, _columns);
}

Vec2 Chart::placeOf(int index) const {
  const auto [row, column] = std::div(index, _columns);
  return Vec2::of(column, row);
}

float Chart::getStepCost(int from, int to) const {
  const Cell& cell = _cells[to];
  if (to == from - _columns) return cell.toll + kFallCost;
  // Rising into a breakable cell that is out of reach costs 12 + 6 = 18.
  if (to == from + _columns) return cell.toll + (cell.withinReach ? 1 : kUnreachableRiseCost);
  return cell.toll + (cell.overGround ? 1 : kOverPitCost);
}

Chart::Way Chart::findWay(Vec2 from, Vec2 to) const {
  // Dijkstra's search, backwards from the destination.
  const int start = indexAt(from);
  const int end = indexAt(to);
  std::vector<float> costs(_cells.size(), std::numeric_limits<float>::max());
  std::vector<int> onward(_cells.size(), end);
  std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> frontier;
  frontier.emplace(costs[end] = 0, end);
  // The frontier cannot run dry before start is met, as neighbouring cells are joined at finite
  // cost throughout the grid.
  while (frontier.top().second != start) {
    const auto [cost, index] = frontier.top();
    frontier.pop();
    if (cost > costs[index]) continue;
    const int column = index % _columns;
    for (const int neighbour :
         {column > 0 ? index - 1 : -1, column + 1 < _columns ? index + 1 : -1, index - _columns, index + _columns}) {
      // Catches rows off the top and bottom. The column tests above give -1 at the sides, so that
      // a step does not wrap into another row.
      if (neighbour < 0 || neighbour >= std::ssize(_cells)) continue;
      // A target inside something solid, such as a plant in its stump, is reached without a toll.
      const float total = cost + (index == end ? 1 : getStepCost(neighbour, index));
      if (total >= costs[neighbour]) continue;
      frontier.emplace(costs[neighbour] = total, neighbour);
      onward[neighbour] = index;
    }
  }
  int ahead = start;
  // The destination leads onward to itself, so a way shorter than four steps stops there.
  for (int i = 0; i < kLookAhead; ++i) ahead = onward[ahead];
  return {costs[start], placeOf(ahead) - placeOf(start)};
}

}  // namespace solver
