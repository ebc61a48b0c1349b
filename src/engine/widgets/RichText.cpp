/*
 * Turns markup into a label for each word and sets the labels in centred lines. The markup is
 * wrapped into a document and parsed, while the reader keeps a stack of styles and notes the gap
 * before each piece. The constructor then cuts the pieces into lines and places them. A gap
 * belongs to the piece after it, so a line's first gap is left out of both its width and its
 * positions.
 */
#include "engine/widgets/RichText.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/files/Xml.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kSpaceWidth = 0.27f;  // of the font size
constexpr int kHexadecimal = 16;

/// What may come before a piece. A word whose style changes half way is pieces with no gap.
enum class Gap { None, Space, LineBreak };

struct Piece {
  Label* label;
  Gap gap;

  float getGapWidth() const { return gap == Gap::Space ? label->getFontSize() * kSpaceWidth : 0; }
};

/// Turns markup into a label for each word.
class MarkupReader : public XmlHandler {
 public:
  explicit MarkupReader(const TextStyle& style) : _styles{style} {}

  const std::vector<Piece>& getPieces() const { return _pieces; }

  void startElement(std::string_view name, const ValueMap& attributes) override {
    // Starts from the enclosing style, so an attribute left out is inherited. Even a br pushes a
    // style, because endElement() pops one for each element.
    TextStyle& style = _styles.emplace_back(_styles.back());
    if (name == "br") _gap = Gap::LineBreak;
    for (const auto& [key, value] : attributes) {
      const std::string text = value.asString();
      if (key == "face") style.fontFile = text;
      if (key == "size") style.fontSize = value.asFloat();
      if (key == "color" && text.starts_with('#')) {
        style.color = Color::fromRgb(static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, nullptr, kHexadecimal)));
      }
    }
  }

  void endElement(std::string_view) override { _styles.pop_back(); }

  void text(std::string_view text) override {
    while (!text.empty()) {
      const std::string_view word = text.substr(0, text.find_first_of(" \n"));
      word.empty() ? widenGap(text.front() == '\n' ? Gap::LineBreak : Gap::Space) : addWord(word);
      // Takes off the word, or one separator where the word is empty, so the loop always advances.
      text.remove_prefix(std::max<std::size_t>(word.size(), 1));
    }
  }

 private:
  // Relies on the order of Gap: a space next to a break leaves the break, and breaks in a row
  // count as one.
  void widenGap(Gap gap) { _gap = std::max(_gap, gap); }

  void addWord(std::string_view word) {
    const TextStyle& style = _styles.back();
    auto* label = create<Label>(std::string(word), style.fontFile, style.fontSize);
    label->setTextColor(style.color);
    label->setAnchorPoint(anchor::kBottomLeft);
    _pieces.push_back({label, std::exchange(_gap, Gap::None)});
  }

  std::vector<TextStyle> _styles;
  std::vector<Piece> _pieces;
  Gap _gap = Gap::None;
};

std::string toDocument(std::string_view markup) {
  constexpr std::string_view kLoneSpace = "> <";  // which an XML parser would drop
  std::string document = "<text>" + std::string(markup) + "</text>";
  for (auto at = document.find(kLoneSpace); at != std::string::npos; at = document.find(kLoneSpace, at)) {
    document.replace(at, kLoneSpace.size(), ">&#32;<");
  }
  return document;
}

Size measure(std::span<const Piece> line) {
  // Starts below zero to cancel the first piece's gap, which the loop adds.
  Size size{-line.front().getGapWidth(), 0};
  for (const Piece& piece : line) {
    size.width += piece.getGapWidth() + piece.label->getContentSize().width;
    size.height = std::max(size.height, piece.label->getContentSize().height);
  }
  return size;
}

/// As many whole words as fit, and at least one.
std::span<const Piece> firstLine(std::span<const Piece> pieces, float width) {
  std::size_t fitting = 0;
  for (std::size_t end = 1; end <= pieces.size(); ++end) {
    const Gap next = end < pieces.size() ? pieces[end].gap : Gap::LineBreak;
    // With no gap the word goes on in the next piece, so the line cannot end here.
    if (next == Gap::None) continue;
    // Words of 40 with gaps of 5 in a width of 100: two take 85 and fit, three take 130, so the
    // line gets two. The first word is taken unmeasured, so one that is too wide gets a line of
    // its own and the caller's loop still moves on.
    if (fitting > 0 && measure(pieces.first(end)).width > width) break;
    fitting = end;
    if (next == Gap::LineBreak) break;
  }
  return pieces.first(fitting);
}

}  // namespace

RichText::RichText(std::string_view markup, const TextStyle& style, float width) {
  MarkupReader reader(style);
  if (!parseXml(toDocument(markup), reader)) reader.text(markup);

  // Lines are set downward from the top, and the whole is lifted once its height is known.
  Node* lines = createChild<Node>();
  float height = 0;
  for (std::span<const Piece> rest = reader.getPieces(); !rest.empty();) {
    const std::span<const Piece> line = firstLine(rest, width);
    const Size size = measure(line);
    height += size.height;
    float x = (width - size.width) / 2 - line.front().getGapWidth();
    for (const Piece& piece : line) {
      piece.label->setPosition({x + piece.getGapWidth(), -height});
      lines->addChild(piece.label);
      x += piece.getGapWidth() + piece.label->getContentSize().width;
    }
    rest = rest.subspan(line.size());
  }
  lines->setPositionY(height);
  setAnchorPoint(anchor::kMiddle);
  setContentSize({width, height});
}

}  // namespace engine
