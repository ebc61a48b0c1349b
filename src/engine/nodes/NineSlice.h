#pragma once

#include <optional>

#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size when it is given another content size.
class NineSlice : public Sprite {
 public:
  using Sprite::Sprite;

  /// The part that stretches, in design pixels from the picture's top left, in place of the frame's own.
  void setCenterRect(const Rect& center) { _center = center; }
  /// When not sliced it stretches as a whole, like any sprite.
  void setSliced(bool sliced) { _sliced = sliced; }
  bool isSliced() const { return _sliced; }

 protected:
  void drawFrame(Renderer& renderer, const Affine& transform, const Paint& paint) const override;

 private:
  std::optional<Rect> _center;
  bool _sliced = true;
};

}  // namespace engine
