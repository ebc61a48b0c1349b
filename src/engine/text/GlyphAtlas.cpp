/*
 * Rasterises letters on first request, grows them by the outline and packs them in rows on a
 * texture page. find() remembers blanks too, so nothing is tried twice while the map lasts. When a
 * page is full, the map is emptied and a new page begun.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;

/// Stamps a disc of that radius, shrunk by what the pixel lacks of full cover, round (centerX, centerY).
void stamp(Image& image, int centerX, int centerY, int reach, float radius, float cover) {
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // Radius 2 and full cover give 1 at distance 2, about 0.76 at (2, 1) and 0 from distance 3.
      // With radius 0 the pixel just keeps its own cover.
      const float amount = std::clamp(radius + cover - Vec2::of(x, y).length(), 0.0f, 1.0f);
      const auto alpha = static_cast<std::uint8_t>(amount * kWhite.a + 0.5f);
      Color& pixel = image.at(centerX + x, centerY + y);
      // The strongest disc wins; adding them up would harden the soft edge where they overlap.
      if (alpha > pixel.a) pixel = {alpha, alpha, alpha, alpha};
    }
  }
}

/// The letter grown by `radius`, with a clear pixel all round so that filtering never reads a neighbour.
Font::Raster grow(const Font::Raster& letter, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  // Radius 1.5 gives reach 2 and margin 3, so a letter 10 wide becomes 16.
  const int margin = reach + 1;
  const Image& ink = letter.image;
  Image grown(ink.getWidth() + 2 * margin, ink.getHeight() + 2 * margin);
  for (int y = 0; y < ink.getHeight(); ++y) {
    for (int x = 0; x < ink.getWidth(); ++x) {
      const float cover = static_cast<float>(ink.at(x, y).a) / kWhite.a;
      if (cover > 0) stamp(grown, x + margin, y + margin, reach, radius, cover);
    }
  }
  return {std::move(grown), letter.topLeft + Vec2::of(-margin, margin)};
}

}  // namespace

GlyphAtlas& GlyphAtlas::get() { return immortal<GlyphAtlas>(); }

Glyph GlyphAtlas::find(const Font& font, char32_t letter, int size, float outline) {
  const std::tuple key(&font, letter, size, outline);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
  Glyph glyph;
  if (size + 2 * outline < kPageSide) {
    if (const Font::Raster raster = font.rasterise(letter, size); raster.image.getWidth() > 0) {
      auto [image, topLeft] = grow(raster, outline);
      glyph = add(std::move(image), topLeft);
    }
  }
  // Stored only after add(), which may empty the map.
  return _glyphs[key] = glyph;
}

Glyph GlyphAtlas::add(Image image, Vec2 topLeft) {
  const int width = image.getWidth();
  const int height = image.getHeight();
  if (std::max(width, height) > kPageSide) return {};
  // At _x 1000 a glyph 30 wide would pass 1024, so it opens a new row below the tallest glyph of
  // this one.
  if (_x + width > kPageSide) {
    _y += _shelfHeight;
    _x = _shelfHeight = 0;
  }
  if (!_page || _y + height > kPageSide) {
    // A full page lives on for as long as labels show it.
    _glyphs.clear();
    _page = makeRef<Texture>(Image(kPageSide, kPageSide), Texture::Texels::Grey);
    _x = _y = _shelfHeight = 0;
  }
  const Size size = Size::of(width, height);
  Glyph glyph{_page, Rect::at(Vec2::of(_x, _y) / kPageSide, size / kPageSide),
              Rect::at(topLeft - Vec2::of(0, height), size)};
  _page->write(_x, _y, std::move(image));
  _x += width;
  _shelfHeight = std::max(_shelfHeight, height);
  return glyph;
}

}  // namespace engine
