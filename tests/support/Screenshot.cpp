/*
 * Draws the scene once on construction and keeps the pixels and frame statistics, so later changes
 * to the scene do not show. The render must come before the pixels are read, and the image before
 * the density, which is its pixels per design unit.
 */
#include "support/Screenshot.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Offscreen.h"
#include "engine/scene/Director.h"

using namespace engine;

Screenshot::Screenshot()
    : _stats(Offscreen::get().renderScene()),
      _image(Offscreen::get().readPixels()),
      _density(_image.getHeight() / winSize().height) {}

Color Screenshot::at(Vec2 point) const {
  // At density 2 in an image 200 high, the point (10, 5) reads column 20 and row 200 - 1 - 10 =
  // 189.
  return _image.at(static_cast<int>(point.x * _density), _image.getHeight() - 1 - static_cast<int>(point.y * _density));
}

bool Screenshot::shows(Vec2 point, Color color) const {
  constexpr int kTolerance = 3;
  const Color seen = at(point);
  // The channel that differs most decides, so a difference of 3 passes and 4 fails.
  return std::max({std::abs(seen.r - color.r), std::abs(seen.g - color.g), std::abs(seen.b - color.b)}) <= kTolerance;
}

Rect Screenshot::getInkBox() const {
  std::optional<Rect> box;
  for (int y = 0; y < _image.getHeight(); ++y) {
    for (int x = 0; x < _image.getWidth(); ++x) {
      if (_image.at(x, y) == kBlack) continue;
      const Rect pixel = Rect::at(Vec2::of(x, _image.getHeight() - 1 - y) / _density, Size{1, 1} / _density);
      box = box ? box->united(pixel) : pixel;
    }
  }
  // A wholly black picture gives an empty box at the origin.
  return box.value_or(Rect{});
}

void Screenshot::save(const std::string& path) const { EXPECT_TRUE(_image.savePng(path)) << path; }
