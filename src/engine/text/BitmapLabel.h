#pragma once

#include <string>

#include "engine/text/TextNode.h"

namespace engine {

class BitmapFont;

/// Text in a bitmap font (".fnt"), at the font's own size unless another is set. Letters it lacks are left out.
class BitmapLabel : public TextNode {
 public:
  BitmapLabel(std::string text, const std::string& fontFile);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  const BitmapFont* _font;
};

}  // namespace engine
