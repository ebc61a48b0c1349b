/*
 * Finds where a tap would land by asking the widgets themselves. The running scene is flattened
 * into a list, top-most first, and a few points of a widget's exposed area are tested against it
 * and against what swallows touches above it. The list is taken anew for each call, so an answer
 * holds only until the scene changes.
 */
#include "engine/widgets/Reach.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

/// Where a widget is tried, as fractions of its exposed area.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

std::vector<Widget*> widgetsFromTheTop() {
  std::vector<Widget*> widgets;
  if (Scene* scene = Director::get().getScene()) {
    scene->forEachInDrawOrder([&](Node& node) {
      if (auto* widget = dynamic_cast<Widget*>(&node)) widgets.push_back(widget);
    });
  }
  std::ranges::reverse(widgets);
  return widgets;
}

bool reaches(Vec2 location, const Widget& target, const std::vector<Widget*>& widgets) {
  if (!target.acceptsTouchAt(location)) return false;
  // Only the widgets listed before the target are drawn over it, and one that lets touches through
  // is no obstacle.
  return std::none_of(widgets.begin(), std::ranges::find(widgets, &target), [location](const Widget* above) {
    return above->swallowsTouches() && above->acceptsTouchAt(location);
  });
}

std::optional<Vec2> probe(const Widget& target, const std::vector<Widget*>& widgets) {
  // A TouchBlocker accepts touches with this flag off, so the check keeps it an obstacle and not a
  // target.
  if (!target.isTouchEnabled()) return std::nullopt;
  const Rect area = target.getExposedArea();
  if (area.isEmpty()) return std::nullopt;
  // An area at (100, 200) of 50 by 40 is tried at (125, 220) first, then at (110, 220).
  for (const Vec2 fraction : kProbes) {
    const Vec2 location = area.origin() + area.size().toVec2().scaled(fraction);
    if (reaches(location, target, widgets)) return location;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Vec2> findTapPoint(const Widget& widget) { return probe(widget, widgetsFromTheTop()); }

std::vector<Widget*> getReachableWidgets() {
  const std::vector<Widget*> widgets = widgetsFromTheTop();
  std::vector<Widget*> reachable;
  std::ranges::copy_if(widgets, std::back_inserter(reachable),
                       [&](const Widget* widget) { return probe(*widget, widgets).has_value(); });
  return reachable;
}

}  // namespace engine
