#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "engine/render/Renderer.h"

namespace playtest {

/// What a stretch of frames cost.
class Statistics {
 public:
  void addUpdate(double milliseconds) { _updates.push_back(milliseconds); }
  void addDrawing(const engine::FrameStats& frame, double milliseconds);

  /// The figures of the frames since the last call.
  engine::ValueMap take();

 private:
  std::vector<double> _updates;
  std::vector<double> _drawings;
  engine::FrameStats _worst;
};

}  // namespace playtest
