#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Image.h"
#include "engine/text/TextLayout.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's name

namespace engine {

/// A TrueType font. It is measured at one large size, so a text is laid out alike at every pixel density.
class Font : public FontMetrics {
 public:
  struct Raster {
    Image image;   ///< white; empty for a blank
    Vec2 topLeft;  ///< in pixels from the pen on the baseline
  };

  /// Null when the bytes are no font.
  static std::unique_ptr<Font> parse(std::string bytes, const std::string& file);

  float getLineHeight() const override;
  float getAscent() const;
  float getAdvance(char32_t letter) const override;
  float getKerning(char32_t left, char32_t right) const override;

  /// The size is in pixels. A letter that the font lacks is an open box as tall as a capital and about as heavy as
  /// the font, so that the player sees that something is there; one of the marks that have no look of their own, such
  /// as joiners and variation selectors, is blank and takes no room.
  Raster rasterise(char32_t letter, int size) const;

 private:
  /// The box that stands for a letter that the font lacks, as fractions of the size.
  struct StandIn {
    float advance = 0;
    float width = 0;
    float height = 0;
    float stroke = 0;
  };

  struct Close {
    void operator()(_TTF_Font* face) const;
  };
  using Face = std::unique_ptr<_TTF_Font, Close>;

  Face open() const;
  bool lacks(char32_t letter) const;
  StandIn measureStandIn() const;
  Raster drawStandIn(int size) const;

  std::string _bytes;
  Face _measuring;
  Face _drawing;
  StandIn _standIn;
  mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace engine
