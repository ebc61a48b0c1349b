/*
 * Fills the node's content box with its tint, drawing a quad without a texture.
 */
#include "engine/nodes/ColorLayer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

ColorLayer::ColorLayer(Color color) : ColorLayer(color, winSize()) {}

ColorLayer::ColorLayer(Color color, Size size) {
  setColor(color);
  // The colour's alpha becomes the node's opacity, so a later setOpacity replaces it.
  setOpacity(color.a);
  setContentSize(size);
  setTintsChildren(false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.draw(nullptr, Quad::of(state.transform, Rect::at({}, getContentSize())), {.tint = state.tint});
}

}  // namespace engine
