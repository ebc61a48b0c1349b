#include "engine/render/Occlusion.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kSeam = 0.001f;  // a gap left by rounding
}

void Occlusion::reset(Size window, float pixelsPerUnit) {
  _pixelsPerUnit = pixelsPerUnit;
  _columns.resize(std::lround(window.width * pixelsPerUnit));
  for (Column& column : _columns) column.clear();
}

void Occlusion::hide(const Rect& opaque) {
  if (opaque.isEmpty()) return;
  for (Column& column : getColumns(opaque, 0)) {
    // The spans that it meets or touches become one.
    const auto first = std::ranges::find_if(column, [&](Span span) { return span.top + kSeam >= opaque.y; });
    const auto last = std::find_if(first, column.end(), [&](Span span) { return span.bottom - kSeam > opaque.maxY(); });
    if (first == last) {
      column.insert(first, {opaque.y, opaque.maxY()});
    } else {
      *first = {std::min(first->bottom, opaque.y), std::max(std::prev(last)->top, opaque.maxY())};
      column.erase(std::next(first), last);
    }
  }
}

Rect Occlusion::trim(const Rect& rect) {
  // A column more on each side, since GL may round an edge the other way.
  const std::span<Column> columns = getColumns(rect, 1);
  if (columns.empty()) return rect;
  float bottom = rect.maxY();  // the lowest and the highest that shows in any column
  float top = rect.y;
  for (const Column& column : columns) {
    float low = rect.y;
    float high = rect.maxY();
    for (const Span& span : column) {
      if (span.bottom <= low + kSeam && span.top > low) low = span.top;
    }
    for (auto span = column.rbegin(); span != column.rend(); ++span) {
      if (span->top >= high - kSeam && span->bottom < high) high = span->bottom;
    }
    if (low >= high) continue;
    bottom = std::min(bottom, low);
    top = std::max(top, high);
  }
  if (bottom <= rect.y && top >= rect.maxY()) return rect;
  return top > bottom ? Rect{rect.x, bottom, rect.width, top - bottom} : Rect{};
}

std::span<Occlusion::Column> Occlusion::getColumns(const Rect& rect, int margin) {
  const auto columnAt = [&](float x, int offset) {
    return _columns.begin() + std::clamp<long>(std::lround(x * _pixelsPerUnit) + offset, 0, _columns.size());
  };
  return {columnAt(rect.x, -margin), columnAt(rect.maxX(), margin)};
}

}  // namespace engine
