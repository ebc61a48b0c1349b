#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"

namespace engine {

class Font;

/// The picture of one letter.
struct Glyph {
  RefPtr<Texture> page;  ///< null for a blank
  Rect uv;
  Rect box;  ///< in pixels from the pen on the baseline
};

/// The letters drawn so far, of all fonts and sizes, on a shared page, so that all text can be one draw call.
class GlyphAtlas {
 public:
  static GlyphAtlas& get();

  /// Sizes are in pixels. With an outline, the glyph is the letter grown by that much.
  Glyph find(const Font& font, char32_t letter, int size, float outline);

 private:
  Glyph add(Image image, Vec2 topLeft);

  std::map<std::tuple<const Font*, char32_t, int, float>, Glyph> _glyphs;
  RefPtr<Texture> _page;
  int _x = 0;
  int _y = 0;
  int _shelfHeight = 0;
};

}  // namespace engine
