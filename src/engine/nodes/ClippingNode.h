#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil node would be drawn. For a plain rectangle, RectClipNode is cheaper.
class ClippingNode : public Node {
 public:
  explicit ClippingNode(Node* stencil = nullptr) { setStencil(stencil); }

  /// The stencil lies in this node's space, and runs with it, but is never seen.
  void setStencil(Node* stencil);
  /// Shows the children everywhere but on the stencil.
  void setInverted(bool inverted) { _inverted = inverted; }
  /// Only texels of the stencil whose alpha, from 0 to 1, is above this count. Without it, whole quads do.
  void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

  void visit(Renderer& renderer, const DrawState& parent) override;

 private:
  RefPtr<Node> _stencil;
  RefPtr<Node> _holder;  // a hidden child that gives the stencil its time
  bool _inverted = false;
  std::optional<float> _alphaThreshold;
};

}  // namespace engine
