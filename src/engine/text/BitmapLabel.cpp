#include "engine/text/BitmapLabel.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/FontShelf.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, std::string fontFile)
    : TextNode(std::move(text), 0), _fontFile(std::move(fontFile)), _font(findFont<BitmapFont>(_fontFile)) {
  if (_font) setFontSize(_font->getSize());
  setMetrics(_font);
}

void BitmapLabel::draw(Renderer& renderer, const DrawState& state) {
  if (isInView(renderer, state.transform)) _font->draw(renderer, state.transform, getLayout(), {.tint = state.tint});
}

}  // namespace engine
