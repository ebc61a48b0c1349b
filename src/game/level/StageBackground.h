#pragma once

#include <string>

#include "engine/nodes/ParallaxNode.h"
#include "game/core/Prelude.h"

/// The two pictures behind a stage: a far one that only rises and sinks, and a near one that scrolls by.
class StageBackground : public engine::ParallaxNode {
 public:
  /// The numbers are those in the pictures' names. Throws, naming the picture, when one cannot be read.
  StageBackground(int zone, int stage, Size mapSize);

 private:
  void addPicture(const std::string& name, int zOrder, Vec2 ratio);
  float getVerticalRatio(float share) const;

  Size _mapSize;
};
