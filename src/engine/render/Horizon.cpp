#include "engine/render/Horizon.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kSeam = 0.001f;  // a gap left by rounding
}

void Horizon::reset(float windowWidth, float pixelsPerUnit) {
  _pixelsPerUnit = pixelsPerUnit;
  _heights.assign(std::lround(windowWidth * pixelsPerUnit), 0);
}

void Horizon::raise(const Rect& opaque) {
  for (float& height : getColumns(opaque, 0)) {
    if (height + kSeam >= opaque.y) height = std::max(height, opaque.maxY());
  }
}

Rect Horizon::trim(const Rect& rect) {
  // A column more on each side, since GL may round an edge the other way.
  const std::span<float> columns = getColumns(rect, 1);
  const float hidden = columns.empty() ? 0 : std::ranges::min(columns);
  return hidden <= rect.y + kSeam ? rect : Rect{rect.x, hidden, rect.width, rect.maxY() - hidden};
}

std::span<float> Horizon::getColumns(const Rect& rect, int margin) {
  const auto columnAt = [&](float x, int offset) {
    return _heights.begin() + std::clamp<long>(std::lround(x * _pixelsPerUnit) + offset, 0, _heights.size());
  };
  return {columnAt(rect.x, -margin), columnAt(rect.maxX(), margin)};
}

}  // namespace engine
