/*
 * Repositions the layers just before each drawing, so a position set on a layer from outside does
 * not last.
 */
#include "engine/nodes/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* layer, int zOrder, Vec2 ratio, Vec2 offset) {
  if (!layer) return;
  addChild(layer, zOrder);
  _layers.push_back({layer, ratio, offset});
}

void ParallaxNode::visit(Renderer& renderer, const DrawState& parent) {
  Vec2 scroll;
  for (const Node* node = this; node; node = node->getParent()) scroll += node->getPosition();
  // The layer inherits the scroll from its ancestors, so it is taken off again. With scroll 100,
  // ratio 0.5 and no offset, the layer sits at -50 and shows at 50.
  for (const Layer& layer : _layers) layer.node->setPosition(layer.offset + scroll.scaled(layer.ratio) - scroll);
  Node::visit(renderer, parent);
}

}  // namespace engine
