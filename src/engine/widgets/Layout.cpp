/*
 * Draws a layout with its children, inside a clip rectangle if clipping is on.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {

Layout::Layout(Size size) : Widget(size) { setAnchorPoint(anchor::kBottomLeft); }

void Layout::visit(Renderer& renderer, const DrawState& parent) {
  if (!_clipping || !isVisible()) return Widget::visit(renderer, parent);
  // The parent's transform does not yet include this node's own, so the two are combined.
  const Rect box = (parent.transform * getNodeToParent()).apply(Rect::at({}, getContentSize()));
  renderer.clipToRect(box, [&] { Widget::visit(renderer, parent); });
}

}  // namespace engine
