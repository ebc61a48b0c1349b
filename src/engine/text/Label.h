#pragma once

#include <string>
#include <vector>

#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextNode.h"

namespace engine {

/// Text in a TrueType font, sharp at any pixel density. Without its font it shows nothing.
class Label : public TextNode {
 public:
  Label(std::string text, std::string fontFile, float fontSize);

  void setFontFile(std::string fontFile);
  const std::string& getFontFile() const { return _fontFile; }
  /// Of the letters alone; the node's colour tints letters and outline alike.
  void setTextColor(Color color) { _textColor = color; }
  Color getTextColor() const { return _textColor; }
  /// The width is in design pixels, 0 for none, and adds nothing to the content size.
  void setOutline(Color color, float width);
  Color getOutlineColor() const { return _outlineColor; }
  float getOutlineWidth() const { return _outlineWidth; }
  void setGreyscale(bool greyscale) { _greyscale = greyscale; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  void onLayoutChanged() override { _density = 0; }

 private:
  void placeGlyphs(float density);

  std::string _fontFile;
  const Font* _font = nullptr;
  Color _textColor;
  Color _outlineColor = kBlack;
  float _outlineWidth = 0;
  bool _greyscale = false;
  float _density = 0;  // that the glyphs were placed for; 0 when they are out of date
  std::vector<Glyph> _outlines;
  std::vector<Glyph> _faces;
};

}  // namespace engine
