#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kMeasuringSize = 1024;
constexpr char32_t kNoBreakSpace = 0xa0;

float toFraction(int measure) { return static_cast<float>(measure) / kMeasuringSize; }

std::uint8_t getAlpha(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

SDL_Rect findInk(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (getAlpha(surface, x, y)) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  return ink;
}

}  // namespace

void Font::Close::operator()(TTF_Font* face) const { TTF_CloseFont(face); }

std::unique_ptr<Font> Font::parse(std::string bytes, const std::string&) {
  if (bytes.empty() || (!TTF_WasInit() && TTF_Init() != 0)) return nullptr;
  auto font = std::make_unique<Font>();
  font->_bytes = std::move(bytes);
  font->_measuring = font->open();
  font->_drawing = font->open();
  return font->_measuring && font->_drawing ? std::move(font) : nullptr;
}

Font::Face Font::open() const {
  Face face(TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), true, kMeasuringSize));
  if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

float Font::getLineHeight() const { return toFraction(TTF_FontHeight(_measuring.get())); }

float Font::getAscent() const { return toFraction(TTF_FontAscent(_measuring.get())); }

float Font::getAdvance(char32_t letter) const {
  if (letter == kNoBreakSpace) return getAdvance(' ');  // many fonts lack it
  const auto [entry, isNew] = _advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(_measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = toFraction(advance);
  }
  return entry->second;
}

float Font::getKerning(char32_t left, char32_t right) const {
  return toFraction(TTF_GetFontKerningSizeGlyphs32(_measuring.get(), left, right));
}

Font::Raster Font::rasterise(char32_t letter, int size) const {
  if (letter == kNoBreakSpace) return rasterise(' ', size);
  TTF_Font* face = _drawing.get();
  int minX = 0;
  int maxY = 0;
  if (TTF_SetFontSize(face, size) != 0 ||
      TTF_GlyphMetrics32(face, letter, &minX, nullptr, nullptr, &maxY, nullptr) != 0)
    return {};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(face, letter, {kWhite.r, kWhite.g, kWhite.b, kWhite.a}), SDL_FreeSurface);
  if (!surface) return {};

  // The surface is a line of text, widened for whatever reaches left of the pen or above the ascent.
  const SDL_Rect ink = findInk(*surface);
  Raster raster{Image(ink.w, ink.h), Vec2::of(std::min(0, minX) + ink.x, std::max(TTF_FontAscent(face), maxY) - ink.y)};
  for (int y = 0; y < ink.h; ++y) {
    for (int x = 0; x < ink.w; ++x)
      raster.image.at(x, y) = premultiplied(kWhite.withAlpha(getAlpha(*surface, ink.x + x, ink.y + y)));
  }
  return raster;
}

}  // namespace engine
