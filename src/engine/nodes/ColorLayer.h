#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A rectangle filled with the node's colour and opacity, which its children do not take on.
class ColorLayer : public Node {
 public:
  /// As large as the window.
  explicit ColorLayer(Color color = kTransparent);
  ColorLayer(Color color, Size size);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
