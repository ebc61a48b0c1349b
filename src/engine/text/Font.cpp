#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kMeasuringSize = 1024;
constexpr char32_t kNoBreakSpace = 0xa0;

// The box that stands for a missing letter, in capital heights: its width and the room on either side of it.
constexpr float kStandInWidth = 0.6f;
constexpr float kStandInBearing = 0.12f;
// Its stroke is half the stem of a capital I, since a box as heavy as the letters would look filled at small sizes.
constexpr float kStrokeOfStem = 0.5f;
// And where the font has no H or I to measure.
constexpr float kCapitalOfAscent = 0.75f;
constexpr float kStrokeOfCapital = 0.12f;
// The radius of its corners, in strokes.
constexpr float kCornerOfStroke = 1.2f;

// Control characters, such as a carriage return, and Unicode's default-ignorable code points: joiners, variation
// selectors, bidirectional marks and the like. A font need not have them, and they show nothing.
constexpr std::pair<char32_t, char32_t> kWithoutLook[] = {
    {0x0, 0x1f},      {0x7f, 0x9f},       {0xad, 0xad},       {0x34f, 0x34f},    {0x61c, 0x61c},
    {0x115f, 0x1160}, {0x17b4, 0x17b5},   {0x180b, 0x180f},   {0x200b, 0x200f},  {0x202a, 0x202e},
    {0x2060, 0x206f}, {0x3164, 0x3164},   {0xfe00, 0xfe0f},   {0xfeff, 0xfeff},  {0xffa0, 0xffa0},
    {0xfff0, 0xfff8}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a}, {0xe0000, 0xe0fff}};

float toFraction(int measure) { return static_cast<float>(measure) / kMeasuringSize; }

std::uint8_t getAlpha(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift;
}

bool hasNoLook(char32_t letter) {
  return std::ranges::any_of(kWithoutLook,
                             [letter](auto range) { return range.first <= letter && letter <= range.second; });
}

/// How far a point is outside a box round the origin whose corners are rounded; negative inside.
float distanceOutside(Vec2 point, Vec2 half, float radius) {
  const Vec2 corner{std::abs(point.x) - half.x + radius, std::abs(point.y) - half.y + radius};
  return Vec2{std::max(corner.x, 0.0f), std::max(corner.y, 0.0f)}.length() +
         std::min(std::max(corner.x, corner.y), 0.0f) - radius;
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
  if (!font->_measuring || !font->_drawing) return nullptr;
  font->_standIn = font->measureStandIn();
  return font;
}

Font::Face Font::open() const {
  Face face(TTF_OpenFontRW(SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size())), true, kMeasuringSize));
  if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

bool Font::lacks(char32_t letter) const { return TTF_GlyphIsProvided32(_measuring.get(), letter) == 0; }

Font::StandIn Font::measureStandIn() const {
  int capitalTop = 0;
  int stemLeft = 0;
  int stemRight = 0;
  const bool hasCapital =
      !lacks('H') && TTF_GlyphMetrics32(_measuring.get(), 'H', nullptr, nullptr, nullptr, &capitalTop, nullptr) == 0 &&
      capitalTop > 0;
  const float height = hasCapital ? toFraction(capitalTop) : getAscent() * kCapitalOfAscent;
  const bool hasStem =
      !lacks('I') && TTF_GlyphMetrics32(_measuring.get(), 'I', &stemLeft, &stemRight, nullptr, nullptr, nullptr) == 0 &&
      stemRight > stemLeft;
  const float stroke = hasStem ? toFraction(stemRight - stemLeft) * kStrokeOfStem : height * kStrokeOfCapital;
  const float width = height * kStandInWidth;
  return {.advance = width + 2 * height * kStandInBearing,
          .width = width,
          .height = height,
          .stroke = std::min(stroke, width / 4)};
}

Font::Raster Font::drawStandIn(int size) const {
  const auto width = static_cast<int>(std::lround(_standIn.width * static_cast<float>(size)));
  const auto height = static_cast<int>(std::lround(_standIn.height * static_cast<float>(size)));
  const float stroke = std::max(1.0f, _standIn.stroke * static_cast<float>(size));
  const Vec2 half = Vec2::of(width, height) / 2;
  const float radius = std::min(stroke * kCornerOfStroke, std::min(half.x, half.y));
  const float bearing = (_standIn.advance - _standIn.width) / 2 * static_cast<float>(size);
  Raster raster{Image(width, height), Vec2::of(std::round(bearing), height)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The pixel lies within the outer edge and outside the inner one.
      const float outside = distanceOutside(Vec2::of(x, y) + Vec2{0.5f, 0.5f} - half, half, radius);
      const float cover = std::clamp(0.5f - outside, 0.0f, 1.0f) - std::clamp(0.5f - outside - stroke, 0.0f, 1.0f);
      raster.image.at(x, y) = premultiplied(kWhite.withAlpha(static_cast<std::uint8_t>(cover * kWhite.a + 0.5f)));
    }
  }
  return raster;
}

float Font::getLineHeight() const { return toFraction(TTF_FontHeight(_measuring.get())); }

float Font::getAscent() const { return toFraction(TTF_FontAscent(_measuring.get())); }

float Font::getAdvance(char32_t letter) const {
  if (letter == kNoBreakSpace) return getAdvance(' ');  // many fonts lack it
  const auto [entry, isNew] = _advances.try_emplace(letter);
  if (isNew && lacks(letter)) {
    entry->second = hasNoLook(letter) ? 0 : _standIn.advance;
  } else if (isNew) {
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
  if (lacks(letter)) return hasNoLook(letter) ? Raster{} : drawStandIn(size);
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
