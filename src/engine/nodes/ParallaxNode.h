#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Moves each of its layers by a fraction of its own movement, which makes them look far away.
class ParallaxNode : public Node {
 public:
  /// The layer shows at `offset` plus `ratio` times the sum of the positions of this node and its ancestors.
  void addLayer(Node* layer, int zOrder, Vec2 ratio, Vec2 offset);

  void visit(Renderer& renderer, const DrawState& parent) override;

 private:
  struct Layer {
    RefPtr<Node> node;
    Vec2 ratio;
    Vec2 offset;
  };

  std::vector<Layer> _layers;
};

}  // namespace engine
