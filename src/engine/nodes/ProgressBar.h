#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite that is revealed from left to right; flip it for the other way.
class ProgressBar : public Sprite {
 public:
  using Sprite::Sprite;

  /// Kept within 0 to 1. It starts at 0.
  void setProgress(float progress);

 protected:
  void drawFrame(Renderer& renderer, const Affine& transform, const Paint& paint) const override;

 private:
  float _progress = 0;
};

}  // namespace engine
