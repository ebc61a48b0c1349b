/*
 * Draws a text node's layout with a bitmap font.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/FontShelf.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : TextNode(std::move(text), 0), _font(findFont<BitmapFont>(fontFile)) {
  // The base was given size 0, which stays when no font is found; otherwise the font's own size
  // replaces it.
  if (_font) setFontSize(_font->getSize());
  setMetrics(_font);
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
  if (isInView(renderer, state.transform)) _font->draw(renderer, state.transform, getLayout(), {.tint = state.tint});
}

}  // namespace engine
