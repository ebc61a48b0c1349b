#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestFontSize = 8;
constexpr float kTolerance = 0.01f;  // so that a text fits the width it was measured at

struct Line {
  std::u32string_view letters;
  float width = 0;
};

/// Cuts a text into lines at one font size.
class LineBreaker {
 public:
  LineBreaker(std::u32string_view text, const FontMetrics& font, float fontSize, float maxWidth)
      : _font(font), _fontSize(fontSize), _maxWidth(maxWidth) {
    while (!text.empty()) text.remove_prefix(takeLine(text));
  }

  const std::vector<Line>& getLines() const { return _lines; }
  float getLineHeight() const { return _font.getLineHeight() * _fontSize; }
  Size getSize() const {
    const float width = _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width;
    return {width, getLineHeight() * _lines.size()};
  }

  /// A single line may be higher than its area: much of a line's height is air.
  bool fits(Size area) const {
    const float height = _lines.size() > 1 ? getSize().height : _fontSize;
    return !_brokeWord && (area.height <= 0 || height <= area.height + kTolerance);
  }

  /// How far the pen moves from a letter to the next.
  float getStep(std::u32string_view letters, std::size_t i) const {
    const float kerning = i + 1 < letters.size() ? _font.getKerning(letters[i], letters[i + 1]) : 0;
    return (_font.getAdvance(letters[i]) + kerning) * _fontSize;
  }

 private:
  /// Returns how many letters are used up.
  std::size_t takeLine(std::u32string_view text) {
    Line toLastWord;
    float width = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != '\n'; ++i) {
      if (text[i] == ' ' && i > 0 && text[i - 1] != ' ') toLastWord = {text.substr(0, i), width};
      const float next = width + getStep(text, i);
      if (_maxWidth > 0 && next > _maxWidth + kTolerance && i > 0 && text[i] != ' ') {
        const bool midWord = toLastWord.letters.empty();
        _brokeWord |= midWord;
        _lines.push_back(midWord ? Line{text.substr(0, i), width} : toLastWord);
        return text.find_first_not_of(' ', _lines.back().letters.size());
      }
      width = next;
    }
    _lines.push_back({text.substr(0, i), width});
    return std::min(i + 1, text.size());
  }

  const FontMetrics& _font;
  float _fontSize;
  float _maxWidth;
  std::vector<Line> _lines;
  bool _brokeWord = false;
};

/// The share of the spare room that goes before the text.
template <typename Align>
float getLead(Align align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout layOutText(std::string_view text, const FontMetrics& font, float fontSize, const TextBox& box) {
  const std::u32string letters = decodeUtf8(text);
  while (box.shrinkToFit && fontSize > kSmallestFontSize &&
         !LineBreaker(letters, font, fontSize, box.area.width).fits(box.area)) {
    fontSize *= kShrinkStep;
  }
  const LineBreaker breaker(letters, font, fontSize, box.area.width);
  const Size used = breaker.getSize();
  TextLayout layout{
      .size = {box.area.width > 0 ? box.area.width : used.width, box.area.height > 0 ? box.area.height : used.height},
      .fontSize = fontSize,
      .lineCount = static_cast<int>(breaker.getLines().size())};
  Vec2 pen{0, layout.size.height - (layout.size.height - used.height) * getLead(box.verticalAlign)};
  for (const Line& line : breaker.getLines()) {
    pen.x = (layout.size.width - line.width) * getLead(box.align);
    for (std::size_t i = 0; i < line.letters.size(); ++i) {
      layout.letters.push_back({line.letters[i], pen});
      pen.x += breaker.getStep(line.letters, i);
    }
    pen.y -= breaker.getLineHeight();
  }
  return layout;
}

}  // namespace engine
