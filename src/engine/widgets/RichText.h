#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// How a stretch of rich text is set.
struct TextStyle {
  std::string fontFile;
  float fontSize = 0;
  Color color;
};

/// Centred, wrapped text in changing styles, anchored at its middle. Its height follows the text.
///
/// The markup knows `<font face="font.ttf" size="25" color="#ff8000">`, each attribute optional, and `<br/>`. Markup
/// that is not well formed is shown as it stands.
class RichText : public Node {
 public:
  RichText(std::string_view markup, const TextStyle& style, float width);
};

}  // namespace engine
