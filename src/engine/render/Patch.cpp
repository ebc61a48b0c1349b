/*
 * Scans an image's alpha in columns 64 texels wide and gives each column up to three patches: an
 * opaque one in the middle and others above and below it. Rows are numbered by a count that
 * carries over from band to band, so bands must come in order from the top, and the patches are
 * asked for after the last. An image of less than 256 * 256 texels gets no strips and comes back
 * as a single patch, not marked opaque.
 */
#include "engine/render/Patch.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {
namespace {
constexpr int kStripWidth = 64;
constexpr int kLeastAreaToSplit = 256 * 256;
constexpr int kLeastOpaqueRows = 32;
constexpr int kFilterReach = 1;  // texels that filtering reads beyond a patch
}  // namespace

PatchFinder::PatchFinder(int width, int height) : _width(width), _height(height) {
  if (width * height < kLeastAreaToSplit) return;
  for (int left = 0; left < width; left += kStripWidth) {
    _strips.push_back({.left = left, .right = std::min(width, left + kStripWidth)});
  }
}

void PatchFinder::add(const Image& band) {
  for (Strip& strip : _strips) {
    // What filtering reads of the neighbouring columns counts too.
    const int left = std::max(0, strip.left - kFilterReach);
    const int right = std::min(_width, strip.right + kFilterReach);
    for (int row = 0; row < band.getHeight(); ++row) {
      const int y = _rowsAdded + row;
      std::uint8_t any = 0;
      std::uint8_t all = kWhite.a;
      for (int x = left; x < right; ++x) {
        any |= band.at(x, row).a;
        all &= band.at(x, row).a;
      }
      if (any) strip.visible = {strip.visible.count() ? strip.visible.top : y, y + 1};
      // A row that is not wholly opaque restarts the run below itself: with rows 0 to 9 opaque and
      // row 10 not, runTop becomes 11 and {0, 10} stays the longest.
      if (all != kWhite.a) strip.runTop = y + 1;
      if (y + 1 - strip.runTop > strip.opaque.count()) strip.opaque = {strip.runTop, y + 1};
    }
  }
  _rowsAdded += band.getHeight();
}

std::vector<Patch> PatchFinder::getPatches() const {
  if (_strips.empty()) return {{Rect::of(0, 0, _width, _height)}};
  std::vector<Patch> patches;
  for (const Strip& strip : _strips) addPatches(patches, strip);
  return patches;
}

void PatchFinder::addPatches(std::vector<Patch>& patches, const Strip& strip) const {
  if (!strip.visible.count()) return;
  const Rows visible{std::max(0, strip.visible.top - kFilterReach),
                     std::min(_height, strip.visible.bottom + kFilterReach)};
  Rows opaque = strip.opaque;
  // The row next to the run may not be opaque and filtering would mix it in, so {100, 200} shrinks
  // to {101, 199}. At the image's own edge there is no such row.
  if (opaque.top > 0) opaque.top += kFilterReach;
  if (opaque.bottom < _height) opaque.bottom -= kFilterReach;
  // An empty run at the bottom makes the first add() below cover all visible rows and the other
  // two add nothing.
  if (opaque.count() < kLeastOpaqueRows) opaque = {visible.bottom, visible.bottom};

  const auto add = [&](Rows rows, bool isOpaque) {
    if (rows.count() > 0) {
      patches.push_back({Rect::of(strip.left, rows.top, strip.right - strip.left, rows.count()), isOpaque});
    }
  };
  add({visible.top, opaque.top}, false);
  add(opaque, true);
  add({opaque.bottom, visible.bottom}, false);
}

std::vector<Patch> findPatches(const Image& image) {
  PatchFinder finder(image.getWidth(), image.getHeight());
  finder.add(image);
  return finder.getPatches();
}

}  // namespace engine
