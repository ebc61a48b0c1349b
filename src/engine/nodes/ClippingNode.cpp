/*
 * Draws the children through a stencil, which the renderer asks for by callback.
 */
#include "engine/nodes/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == _stencil) return;
  if (_holder) _holder->removeFromParent();
  _stencil = stencil;
  _holder = createChild<Node>();
  // Hiding the holder, not the stencil, keeps the stencil out of the children's drawing while
  // visit can still draw it directly.
  _holder->setVisible(false);
  _holder->addChild(stencil);
}

void ClippingNode::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  const auto drawStencil = [&] {
    // White, so that the tint from above does not alter the stencil's alpha.
    if (_stencil) _stencil->visit(renderer, {parent.transform * getNodeToParent(), kWhite});
  };
  renderer.clipToStencil(drawStencil, _inverted, _alphaThreshold, [&] { Node::visit(renderer, parent); });
}

}  // namespace engine
