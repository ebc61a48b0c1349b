/*
 * Draws only the left part of a sprite, as wide as the progress.
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

namespace engine {

void ProgressBar::setProgress(float progress) { _progress = std::clamp(progress, 0.0f, 1.0f); }

void ProgressBar::drawFrame(Renderer& renderer, const Affine& transform, const Paint& paint) const {
  Rect source = getTextureRect();
  Rect target = Rect::at({}, getContentSize());
  // Both widths shrink alike, so the picture is cut off and not squeezed: at 0.25, a width of 200
  // shows its first 50.
  source.width *= _progress;
  target.width *= _progress;
  getFrame()->draw(renderer, transform, source, target, paint);
}

}  // namespace engine
