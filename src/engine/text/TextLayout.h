#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// The measures of a font, as fractions of its size.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;

  virtual float getLineHeight() const = 0;
  virtual float getAdvance(char32_t letter) const = 0;
  virtual float getKerning(char32_t /*left*/, char32_t /*right*/) const { return 0; }
};

/// The box that a text is set in. A side of 0 follows the text; a width wraps it.
struct TextBox {
  Size area;
  TextAlign align = TextAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  bool shrinkToFit = false;
};

/// Where each letter of a text goes.
struct TextLayout {
  struct Letter {
    char32_t code;
    Vec2 position;  ///< of the pen, at the top of the line, from the bottom left of the box
  };

  std::vector<Letter> letters;
  Size size;
  float fontSize = 0;  ///< less than was asked for when the text has been shrunk
  int lineCount = 0;
};

/// Breaks lines at line feeds and, to keep to the width, at spaces; a word longer than a line breaks anywhere.
TextLayout layOutText(std::string_view text, const FontMetrics& font, float fontSize, const TextBox& box);

}  // namespace engine
