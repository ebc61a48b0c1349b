#pragma once

#include <string>

#include "engine/nodes/ParallaxNode.h"
#include "game/core/Prelude.h"

namespace engine {
class Sprite;
}

/// The two pictures behind a stage: a far one that only rises and sinks, and a near one that scrolls by.
class StageBackground : public engine::ParallaxNode {
 public:
  /// The numbers are those in the pictures' names. Throws, naming the picture, when one cannot be read.
  StageBackground(int zone, int stage, Size mapSize);

  /// Leaves out the rows of the far picture that the near one hides.
  void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

 private:
  void addFarPicture(const std::string& name);
  void addNearPicture(const std::string& name, float mapWidth);

  Vec2 _farRatio;
  Vec2 _nearRatio;
  engine::Sprite* _far = nullptr;
  float _nearSolidHeight = 0;  // from its bottom up, all the way across
};
