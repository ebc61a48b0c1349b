#pragma once

#include <cstdint>
#include <vector>

#include "game/core/Prelude.h"

class StageMap;

namespace solver {

inline constexpr float kTile = 52;

/// A rough plan of a stage, tile by tile, that tells how far and which way a hero has to go. It only guides the search:
/// what can really be done is found by playing.
class Chart {
 public:
  struct Way {
    float cost = 0;  ///< about the number of tiles, with more for those that are hard to cross
    Vec2 heading;    ///< in tiles, to a point a little further along
  };

  explicit Chart(const StageMap& map);

  /// Between two points where feet could be, in the map's pixels.
  Way findWay(Vec2 from, Vec2 to) const;

 private:
  struct Cell {
    std::uint8_t toll = 0;     // for entering it
    bool bears = false;        // the cell above can be stood in
    std::uint8_t lift = 0;     // how many cells above it a hero can reach from here
    bool withinReach = false;  // of a jump from somewhere
    bool overGround = false;
  };

  void chartBodies();
  void chartPlatformPath(const Node& platform);
  void spreadReach();
  template <typename Mark>
  void forEachCellIn(const Rect& area, Mark mark);
  int indexAt(Vec2 feet) const;
  Vec2 placeOf(int index) const;
  float getStepCost(int from, int to) const;

  int _columns;
  int _rows;
  std::vector<Cell> _cells;  // row by row from the bottom
};

}  // namespace solver
