/*
 * Clips the drawing of the node and its children to the bounds of its content box, computed anew
 * on each visit.
 */
#include "engine/nodes/RectClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void RectClipNode::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  const Rect box = (parent.transform * getNodeToParent()).apply(Rect::at({}, getContentSize()));
  renderer.clipToRect(box, [&] { Node::visit(renderer, parent); });
}

}  // namespace engine
