/*
 * Draws text from atlas glyphs placed for the renderer's pixel density. The placed glyphs are kept
 * between draws and made again when the density differs. Their boxes are in pixels, so the
 * transform is scaled down by the density.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/text/FontShelf.h"

namespace engine {

Label::Label(std::string text, std::string fontFile, float fontSize) : TextNode(std::move(text), fontSize) {
  setFontFile(std::move(fontFile));
}

void Label::setFontFile(std::string fontFile) {
  _fontFile = std::move(fontFile);
  _font = findFont<Font>(_fontFile);
  setMetrics(_font);
}

void Label::setOutline(Color color, float width) {
  _outlineColor = color;
  _outlineWidth = width;
  // Makes the next draw place the glyphs again, now with this outline.
  _density = 0;
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  if (!isInView(renderer, state.transform)) return;
  if (_density != renderer.getDensity()) placeGlyphs(renderer.getDensity());

  // Glyphs lie on whole pixels from the origin, so with that on a pixel too, text at rest is not blurred.
  Affine transform = state.transform * Affine{.a = 1 / _density, .d = 1 / _density};
  const Vec2 origin = renderer.snapToPixel({transform.tx, transform.ty});
  transform.tx = origin.x;
  transform.ty = origin.y;
  const auto drawAll = [&](const std::vector<Glyph>& glyphs, Color color) {
    const Paint paint{.tint = color * state.tint, .greyscale = _greyscale};
    for (const Glyph& glyph : glyphs) renderer.draw(glyph.page, Quad::of(transform, glyph.box, glyph.uv), paint);
  };
  // All outlines go first, so that none covers the face of a nebouring letter.
  drawAll(_outlines, _outlineColor);
  drawAll(_faces, _textColor);
}

void Label::placeGlyphs(float density) {
  _density = density;
  _outlines.clear();
  _faces.clear();
  const TextLayout& layout = getLayout();
  // Size 10.5 at density 1.5 is 15.75 pixels, drawn as 16; tiny text still gets one pixel.
  const int size = std::max(1, static_cast<int>(std::lround(layout.fontSize * density)));
  // Glyph boxes are measured from the baseline, so the pen drops by the ascent.
  const Vec2 toBaseline{0, -_font->getAscent() * layout.fontSize};
  for (const TextLayout::Letter& letter : layout.letters) {
    const Vec2 pen = (letter.position + toBaseline) * density;
    const auto place = [&](std::vector<Glyph>& glyphs, float outline) {
      Glyph glyph = GlyphAtlas::get().find(*_font, letter.code, size, outline);
      glyph.box = glyph.box.moved({std::round(pen.x), std::round(pen.y)});
      // Blanks such as spaces have no page and are left out.
      if (glyph.page) glyphs.push_back(std::move(glyph));
    };
    if (_outlineWidth > 0) place(_outlines, _outlineWidth * density);
    place(_faces, 0);
  }
}

}  // namespace engine
