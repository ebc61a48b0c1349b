#pragma once

#include <ostream>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

/// The running scene as it is drawn now, for any test.
class Screenshot {
 public:
  Screenshot();

  /// The pixel at a point in design units from the bottom left.
  engine::Color at(engine::Vec2 point) const;
  /// Whether that pixel has the colour, give or take rounding.
  bool shows(engine::Vec2 point, engine::Color color) const;
  /// The box, in design units, round all that is not black.
  engine::Rect getInkBox() const;
  const engine::Image& getImage() const { return _image; }
  const engine::FrameStats& getStats() const { return _stats; }
  void save(const std::string& path) const;

 private:
  engine::FrameStats _stats;
  engine::Image _image;
  float _density;
};
