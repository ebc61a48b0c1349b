#include "engine/render/Patch.h"

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {
namespace {

constexpr int kStripWidth = 64;
constexpr int kLeastAreaToSplit = 256 * 256;
constexpr int kLeastOpaqueRows = 32;
constexpr int kFilterReach = 1;  // texels that filtering reads beyond a patch

struct Rows {
  int top = 0;
  int bottom = 0;

  int count() const { return bottom - top; }
};

/// Of a range of columns: the rows that show anything, and the longest run of rows that hide everything.
struct Strip {
  Rows visible;
  Rows opaque;
};

Strip scanStrip(const Image& image, int left, int right) {
  Strip strip;
  int runTop = 0;
  for (int y = 0; y < image.getHeight(); ++y) {
    std::uint8_t any = 0;
    std::uint8_t all = kWhite.a;
    for (int x = left; x < right; ++x) {
      any |= image.at(x, y).a;
      all &= image.at(x, y).a;
    }
    if (any) strip.visible = {strip.visible.count() ? strip.visible.top : y, y + 1};
    if (all != kWhite.a) runTop = y + 1;
    if (y + 1 - runTop > strip.opaque.count()) strip.opaque = {runTop, y + 1};
  }
  return strip;
}

void addStrip(std::vector<Patch>& patches, const Image& image, int left, int right) {
  const int height = image.getHeight();
  auto [visible, opaque] =
      scanStrip(image, std::max(0, left - kFilterReach), std::min(image.getWidth(), right + kFilterReach));
  if (!visible.count()) return;
  visible = {std::max(0, visible.top - kFilterReach), std::min(height, visible.bottom + kFilterReach)};
  if (opaque.top > 0) opaque.top += kFilterReach;
  if (opaque.bottom < height) opaque.bottom -= kFilterReach;
  if (opaque.count() < kLeastOpaqueRows) opaque = {visible.bottom, visible.bottom};

  const auto add = [&](Rows rows, bool isOpaque) {
    if (rows.count() > 0) patches.push_back({Rect::of(left, rows.top, right - left, rows.count()), isOpaque});
  };
  add({visible.top, opaque.top}, false);
  add(opaque, true);
  add({opaque.bottom, visible.bottom}, false);
}

}  // namespace

std::vector<Patch> findPatches(const Image& image) {
  const int width = image.getWidth();
  if (width * image.getHeight() < kLeastAreaToSplit) return {{Rect::of(0, 0, width, image.getHeight())}};

  std::vector<Patch> patches;
  for (int left = 0; left < width; left += kStripWidth)
    addStrip(patches, image, left, std::min(width, left + kStripWidth));
  return patches;
}

}  // namespace engine
