/*
 * Keeps the long runs of fully opaque pixels in each row of an image, added from the top down, and
 * tells from them whether a rectangle is opaque throughout.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {
namespace {
constexpr int kShortestRun = 32;
constexpr float kFilterReach = 0.5f;
}  // namespace

OpacityMap::OpacityMap(const Image& image) : OpacityMap(image.getWidth()) { add(image); }

void OpacityMap::add(const Image& band) {
  for (int y = 0; y < band.getHeight(); ++y) {
    std::vector<Run>& runs = _rows.emplace_back();
    for (int x = 0; x < _width; ++x) {
      const int left = x;
      while (x < _width && band.at(x, y).a == kWhite.a) ++x;
      // Leaving out a short run can only turn an answer to false, never to true.
      if (x - left >= kShortestRun) runs.push_back({left, x});
    }
  }
}

bool OpacityMap::isOpaque(const Rect& texels) const {
  // For x from 10 to 50, filtering reads 9.5 to 50.5, and one run must cover all of that in each
  // row.
  const Rect read = texels.grown(kFilterReach).clipped(Rect::of(0, 0, _width, _rows.size()));
  if (read.isEmpty()) return false;
  return std::all_of(_rows.begin() + static_cast<int>(read.y), _rows.begin() + static_cast<int>(std::ceil(read.maxY())),
                     [&](const std::vector<Run>& runs) {
                       return std::ranges::any_of(
                           runs, [&](Run run) { return run.left <= read.x && run.right >= read.maxX(); });
                     });
}

}  // namespace engine
